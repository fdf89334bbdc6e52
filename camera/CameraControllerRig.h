#pragma once
// What the CameraController's source files share, and nothing else includes: the rig's axes and
// how a pivot is posed. (CameraController.cpp has the map of those files.)
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace camera::rig {

inline constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

inline void SetLocalPose(engine::Transform& t, const glm::vec3& position, const glm::quat& rotation) {
    t.SetLocalPosition(position);
    t.SetLocalRotation(rotation);
}

}  // namespace camera::rig
