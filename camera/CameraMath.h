#pragma once
// Small rotation and motion helpers shared by the camera components.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace camera {

// The rotation whose +Z looks along `forward` with +Y as close to `up` as it can be (identity for
// a zero direction; a direction along `up` keeps a level right axis).
glm::quat LookRotation(glm::vec3 forward, const glm::vec3& up);
// Normalised blend from `from` toward `to` by t (0..1), the shorter way round.
glm::quat Blend(const glm::quat& from, const glm::quat& to, float t);
// `from` moved toward `to` by at most maxStep.
glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep);

}  // namespace camera
