/*
 * Computes look rotations, quaternion blends and bounded steps, with guards for directions and
 * distances too short to normalise.
 */
#include "camera/CameraMath.h"

namespace camera {

glm::quat LookRotation(glm::vec3 forward, const glm::vec3& up) {
    if (glm::dot(forward, forward) < 1e-10f) return glm::quat(1, 0, 0, 0);
    forward = glm::normalize(forward);
    glm::vec3 right = glm::cross(up, forward);
    // Forward is parallel to up here, so the cross product vanishes. Looking straight up gives a
    // right axis of +X.
    if (glm::dot(right, right) < 1e-10f) right = glm::cross(glm::vec3(0.0f, 0.0f, -1.0f), forward);
    right = glm::normalize(right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

glm::quat Blend(const glm::quat& from, const glm::quat& to, float t) {
    // Negating a quaternion keeps its rotation but puts it on the near side.
    const glm::quat target = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::normalize(glm::lerp(from, target, t));
}

glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 d = to - from;
    const float len = glm::length(d);
    if (len <= maxStep || len < 1e-9f) return to;
    return from + d / len * maxStep;
}

}  // namespace camera
