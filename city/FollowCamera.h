#pragma once
// FollowCamera: keeps its object (a Camera) behind and above a car, looking at it. The target is
// the authored `target`, or else the first object tagged `targetTag` (the player's car is spawned
// after the scene is built, so it is looked up until found). It follows the pose the car is drawn
// at this frame (its PoseInterpolator, when it has one), so the car does not shake in view, and
// eases towards the place behind the car so turns swing the view round smoothly.
//
// Until a target exists the camera stays where it was authored.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace city {

class FollowCamera : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    std::string targetTag = "Player";
    float distance = 7.5f;     // metres behind the car
    float height = 3.2f;       // metres above the car's base
    float lookHeight = 1.1f;   // the point looked at, above the car's base
    float followRate = 4.0f;   // 1/s: how quickly the view settles behind the car (0: at once)

    void LateUpdate() override;

    static void Describe(engine::Fields<FollowCamera>& f);

private:
    // The target's pose as drawn this frame.
    void TargetPose(engine::GameObject& car, glm::vec3& position, glm::vec3& forward) const;

    bool placed_ = false;
};

}  // namespace city
