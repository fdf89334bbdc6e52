#pragma once
// The record every Bullet collision object of ours points at (its user pointer): what it is and
// who owns it. Used by the pair filter, the trigger tracker and the queries.

#include <cstdint>

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::physics {

enum class TagKind : std::uint8_t {
    Static,   // a collider without a rigid body: one Bullet object per collider
    Trigger,  // a trigger collider (static, or following the rigid body it belongs to)
    Body,     // a rigid body: one Bullet body with a compound of its solid colliders
};

struct PhysicsTag {
    TagKind kind = TagKind::Static;
    int layer = 0;
    Collider* collider = nullptr;  // Static and Trigger: the collider itself
    Rigidbody* body = nullptr;     // Body: the body; Trigger: the body it follows (or none)
    bool kinematic = false;        // Body: a kinematic body
};

}  // namespace engine::physics
