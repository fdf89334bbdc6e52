#pragma once
// What a ray cast found. The pointers are valid until the end of the frame (colliders are only
// freed by deferred destruction); keep a Ref if you need one longer.

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    glm::vec3 point{0.0f};   // world position of the hit
    glm::vec3 normal{0.0f};  // world surface normal at the hit, facing the ray
    float distance = 0.0f;   // from the ray origin, in metres
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
    int triangleIndex = -1;          // triangle of a mesh collider, else -1
};

}  // namespace engine
