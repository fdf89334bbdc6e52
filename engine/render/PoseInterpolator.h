#pragma once
// PoseInterpolator: draws a physics-driven object between its last two fixed-step poses, so
// motion looks smooth at any display rate instead of stepping at the physics rate.
//
// Put it on the root of a moving body (a car); everything under it is drawn with the same
// correction. Each fixed step needs one pose:
//   - by default (`autoRecord`) the Renderer records the object's transform in its FixedStep,
//     which the world runs after the physics system's when the Renderer is added after physics;
//   - a physics layer that knows its body poses better calls RecordPose() itself each step and
//     sets autoRecord to false.
// A move outside the fixed step (a teleport to a checkpoint, a reset) is noticed through the
// transform's change stamp and shown at once, without sliding there.
//
// Cameras that follow such an object in LateUpdate should follow CurrentPose(), the pose the
// object will be drawn at this frame, or the view will shake against it.

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/render/ComponentSet.h"

namespace engine {

class PoseInterpolator : public Component {
public:
    bool autoRecord = true;

    static void Describe(Fields<PoseInterpolator>& f);
    void OnEnable() override;
    void OnDisable() override;

    // One fixed step's world pose of this object (physics calls this after its step).
    void RecordPose(const glm::vec3& position, const glm::quat& rotation);
    // Records the transform's current world pose.
    void RecordTransform();
    // Forget the history: the next frame shows the transform as it is.
    void Snap();

    // The world pose to draw at `alpha` (0 = previous step, 1 = latest step).
    void PoseAt(float alpha, glm::vec3& position, glm::quat& rotation);
    // The same for the running frame, from the world's clocks (valid in Update and LateUpdate).
    void CurrentPose(glm::vec3& position, glm::quat& rotation);

    static const ComponentSet<PoseInterpolator>& enabledInterpolators();

private:
    glm::vec3 previousPosition_{0.0f}, currentPosition_{0.0f};
    glm::quat previousRotation_{1, 0, 0, 0}, currentRotation_{1, 0, 0, 0};
    std::uint64_t recordedStamp_ = 0;
    bool hasPose_ = false;
};

}  // namespace engine
