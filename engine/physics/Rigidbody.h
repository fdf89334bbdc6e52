#pragma once
// Rigidbody: makes its object (and the solid colliders on it and below it that have no rigid
// body of their own) one simulated body.
//
// The body's pose drives the object's Transform after every physics step. Moving the Transform
// from code teleports the body at the next step (velocity kept, like setting a position). The
// centre of mass is automatic (the middle of the solid colliders) until SetCenterOfMass is
// called; the inertia is that of a solid box filling the colliders' bounds unless set.
//
// Drag is a linear damping per second: each step v *= 1 / (1 + drag * dt), so drag 1 takes
// off about a third of the speed in the first half second and never reverses it.
//
// The previous and current pose of every step are kept for render interpolation.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/PhysicsTag.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
namespace physics {
class PhysicsWorld;
}

class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    // Mass in kg (> 0).
    float mass() const { return mass_; }
    void SetMass(float kg);
    float drag() const { return drag_; }
    void SetDrag(float perSecond);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float perSecond);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    // A kinematic body is moved only by MovePosition/MoveRotation or its Transform; it pushes
    // dynamic bodies but nothing pushes it.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool on);
    // Swept-sphere continuous collision for fast bodies (keeps them out of thin walls).
    bool continuousCollision() const { return continuousCollision_; }
    void SetContinuousCollision(bool on);

    // World-space velocities (m/s, rad/s). Setting a non-zero value wakes the body.
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& w);
    // Velocity of a world point moving with the body.
    glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;

    // Centre of mass in the object's local space.
    glm::vec3 centerOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(const glm::vec3& local);
    void ResetCenterOfMass();
    glm::vec3 worldCenterOfMass() const;
    // Principal moments of inertia (kg·m²) about the object's local axes.
    glm::vec3 inertiaTensor() const { return inertia_; }
    void SetInertiaTensor(const glm::vec3& moments);
    void ResetInertiaTensor();

    // Forces, applied in the next physics step (Force/Acceleration) or at once (Impulse/VelocityChange).
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const glm::vec3& localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                            ForceMode mode = ForceMode::Force);

    // Kinematic motion: the body arrives there at the next step, pushing what is in the way.
    void MovePosition(const glm::vec3& p);
    void MoveRotation(const glm::quat& q);
    // The body's pose (equals the Transform's after each step).
    glm::vec3 position() const;
    glm::quat rotation() const;

    // Sleeping: a body slower than sleepThreshold (m/s, and the same in rad/s) for 2 s sleeps
    // until something touches it, moves it or changes its velocity.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();
    float sleepThreshold() const { return sleepThreshold_; }
    void SetSleepThreshold(float v);

    // Render interpolation: the object's pose before and after the last physics step.
    const glm::vec3& previousPosition() const { return prevPos_; }
    const glm::quat& previousRotation() const { return prevRot_; }
    const glm::vec3& currentPosition() const { return curPos_; }
    const glm::quat& currentRotation() const { return curRot_; }
    glm::vec3 InterpolatedPosition(float alpha) const;
    glm::quat InterpolatedRotation(float alpha) const;

    // The solid colliders simulated as this body (in compound order); empty until the first step.
    const std::vector<Collider*>& colliders() const { return colliders_; }

    // For engine layers that extend the simulation (wheel colliders); null until the body is
    // built at the first physics step after it is enabled.
    btRigidBody* native() const { return body_.get(); }
    physics::PhysicsWorld* physicsWorld() const { return world_; }

    static void Describe(Fields<Rigidbody>& f);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::PhysicsWorld;
    void ApplyMassProperties();
    void ApplyPendingForces(float dt);

    // Authored.
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool continuousCollision_ = false;
    float sleepThreshold_ = 0.05f;
    glm::vec3 authoredCenterOfMass_{0.0f};
    bool automaticCenterOfMass_ = true;  // false once authored or set by code
    glm::vec3 authoredInertia_{0.0f};    // zero: automatic
    // Runtime.
    glm::vec3 centerOfMass_{0.0f};
    glm::vec3 inertia_{1.0f};
    glm::vec3 velocity_{0.0f}, angularVelocity_{0.0f};    // before the body exists
    glm::vec3 pendingForce_{0.0f}, pendingTorque_{0.0f};  // N and N·m for the next step
    glm::vec3 pendingAccel_{0.0f}, pendingAngularAccel_{0.0f};
    bool hasKinematicTarget_ = false;
    glm::vec3 kinematicPos_{0.0f};
    glm::quat kinematicRot_{1, 0, 0, 0};
    bool wantSleep_ = false;

    glm::vec3 prevPos_{0.0f}, curPos_{0.0f};
    glm::quat prevRot_{1, 0, 0, 0}, curRot_{1, 0, 0, 0};

    // Simulation (owned here, managed by the physics world).
    physics::PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Collider*> colliders_;
    physics::PhysicsTag tag_;
    std::uint64_t stamp_ = ~std::uint64_t{0};
    glm::vec3 stepStart_{0.0f};  // pose of the centre of mass before the step (continuous collision)
    glm::quat stepStartRot_{1, 0, 0, 0};
    bool inWorld_ = false;
    bool needsRebuild_ = true;
};

}  // namespace engine
