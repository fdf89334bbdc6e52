#pragma once
// Collider: the shape of an object for contacts, triggers and queries.
//
// A solid collider on or below an object with a Rigidbody (and no nearer Rigidbody) is part of
// that body; otherwise it is static (it can still be moved from code: it follows its Transform).
// A trigger collider takes no part in contacts; it reports OnTriggerEnter/Stay/Exit when it
// overlaps another collider and at least one of the two belongs to a rigid body. The callbacks
// reach every component of both objects, and of the rigid body's object when that is another
// one (see PhysicsWorld for the rules).
//
// Sizes are in the object's local units and follow its scale. Changing a shape property at run
// time rebuilds the shape at the next physics step (that allocates; don't do it every step).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/physics/PhysicsTag.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Rigidbody;
namespace physics {
class PhysicsWorld;
}

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on);
    // Offset of the shape in the object's local space.
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& c);
    // Coulomb friction (0..) and restitution (0..1) used in contacts.
    float friction() const { return friction_; }
    void SetFriction(float f);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float b);

    // The rigid body this collider moves with (null for a static collider). Valid after the
    // collider is enabled.
    Rigidbody* attachedRigidbody() const;

    // World-space axis-aligned bounds of the shape as last simulated (zero before the first step).
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;

    // Whether the shape, as last simulated, touches or contains the sphere (false before the
    // collider's first physics step).
    bool OverlapsSphere(const glm::vec3& center, float radius) const;

    static void Describe(Fields<Collider>& f);

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();
    // The shape for the given absolute scale, centred at its own origin (the center offset is
    // applied by the world). Null when the parameters make no shape (logged).
    virtual std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) = 0;
    // Whether the shape is a solid convex one (everything except a non-convex mesh).
    virtual bool IsConvex() const { return true; }
    // Call after changing a shape parameter.
    void MarkShapeDirty();

private:
    // World-space bounds of the shape as last simulated; false before the first step.
    bool WorldBounds(glm::vec3& mn, glm::vec3& mx) const;
    friend class physics::PhysicsWorld;
    friend class Rigidbody;

    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;

    // Simulation state, managed by the physics world.
    physics::PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // standalone (static or trigger)
    physics::PhysicsTag tag_;
    Rigidbody* body_ = nullptr;  // compound owner or followed body
    int childIndex_ = -1;        // index in the body's compound
    glm::vec3 builtScale_{0.0f};
    std::uint64_t stamp_ = ~std::uint64_t{0};
    glm::vec3 localPos_{0.0f};  // pose relative to the body (followers and compound children)
    glm::quat localRot_{1, 0, 0, 0};
    bool shapeDirty_ = true;
    bool inWorld_ = false;
};

}  // namespace engine
