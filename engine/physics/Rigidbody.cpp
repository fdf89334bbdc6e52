/*
 * Implements the rigid body component as a front for a Bullet body that exists only while the
 * simulation holds it. Getters read the live body when there is one and otherwise the values
 * stored in the component or its Transform. Some changes reach Bullet at once, such as velocities
 * and mass, while forces, move targets, sleep requests and rebuilds are only noted here and
 * carried out by PhysicsWorld in its next step. Authored centre of mass and inertia are kept apart
 * from the values in use, so the automatic ones can be restored.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using physics::ToBt;
using physics::ToGlm;

namespace {
// Lower limit applied by SetMass, which keeps the ratio of a later mass change from dividing by a
// vanishing number.
constexpr float kMinMass = 1e-6f;
bool NonZero(const glm::vec3& v) {
    return v.x != 0 || v.y != 0 || v.z != 0;
}
}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // world_ is null once the simulation has shut down, so a body destroyed after it skips this.
    if (world_) world_->Unregister(*this);
}

void Rigidbody::OnEnable() {
    // Describe exposes mass_ directly, so a value set that way has not passed SetMass's check. The
    // negated test also catches NaN.
    if (!(mass_ > 0)) {
        Log::Error("Rigidbody on '{}': mass must be positive (got {}); using 1 kg", name(), mass_);
        mass_ = 1.0f;
    }
    physics::PhysicsWorld::For(gameObject().world()).Register(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Unregister(*this);
}

void Rigidbody::SetMass(float kg) {
    if (!(kg > 0)) {
        Log::Error("Rigidbody on '{}': mass must be positive (got {}); kept {}", name(), kg, mass_);
        return;
    }
    const float old = mass_;
    mass_ = std::max(kMinMass, kg);
    const bool automatic = !(authoredInertia_.x > 0 && authoredInertia_.y > 0 && authoredInertia_.z > 0);
    // For an unchanged shape the moments grow in proportion to the mass, so they can be scaled
    // without a rebuild. Example: going from 2 kg to 6 kg turns (1, 1, 2) into (3, 3, 6). Authored
    // moments are left as given.
    if (automatic) inertia_ *= mass_ / old;
    ApplyMassProperties();
}

void Rigidbody::SetDrag(float d) {
    drag_ = std::max(0.0f, d);
}
void Rigidbody::SetAngularDrag(float d) {
    angularDrag_ = std::max(0.0f, d);
}

void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    if (!body_ || !world_) return;
    // The flag keeps the Bullet world from giving the body its gravity later; the setGravity call
    // changes the value the body already holds. Both are needed.
    body_->setFlags(on ? (body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY)
                       : (body_->getFlags() | BT_DISABLE_WORLD_GRAVITY));
    body_->setGravity(on ? ToBt(world_->gravity()) : btVector3(0, 0, 0));
    // A sleeping body would otherwise hang in place, or stay asleep, under the new setting.
    body_->activate();
}

void Rigidbody::SetIsKinematic(bool on) {
    if (isKinematic_ == on) return;
    isKinematic_ = on;
    if (body_) {
        // The live body is not changed here; the flag and the topology mark leave the switch to
        // the next step. Without a body there is nothing to rebuild.
        needsRebuild_ = true;
        if (world_) world_->MarkTopologyDirty();
    }
}

void Rigidbody::SetContinuousCollision(bool on) {
    continuousCollision_ = on;
    if (!body_) return;
    if (!on) {
        body_->setCcdMotionThreshold(0);
        body_->setCcdSweptSphereRadius(0);
        return;
    }
    // Sweep the shapes once the body moves more than a fifth of its thinnest extent per step
    // (a contact found by the discrete step would already be that deep).
    btVector3 mn, mx;
    body_->getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
    const btVector3 e = mx - mn;
    // The bounds are taken in the body's own frame, so its orientation does not matter. Example:
    // extents of 2, 0.5 and 4 give thin = 0.5, a threshold of 0.1 and a radius of 0.2. The floor
    // of 0.02 keeps the threshold above zero, which would mean off.
    const float thin = std::max(0.02f, std::min({e.x(), e.y(), e.z()}));
    body_->setCcdMotionThreshold(0.2f * thin);
    body_->setCcdSweptSphereRadius(0.4f * thin);
}

glm::vec3 Rigidbody::velocity() const {
    return body_ ? ToGlm(body_->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    if (!body_) {
        velocity_ = v;
        return;
    }
    body_->setLinearVelocity(ToBt(v));
    if (NonZero(v)) body_->activate();
}

glm::vec3 Rigidbody::angularVelocity() const {
    return body_ ? ToGlm(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    if (!body_) {
        angularVelocity_ = w;
        return;
    }
    body_->setAngularVelocity(ToBt(w));
    if (NonZero(w)) body_->activate();
}

glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& p) const {
    // The spin adds the cross product of angular velocity and the offset from the centre of mass.
    // Example: spin (0, 2, 0) at offset (1, 0, 0) adds (0, 0, -2).
    return velocity() + glm::cross(angularVelocity(), p - worldCenterOfMass());
}

void Rigidbody::SetCenterOfMass(const glm::vec3& local) {
    automaticCenterOfMass_ = false;
    authoredCenterOfMass_ = local;
    if (world_)
        world_->ApplyCenterOfMass(*this, local);
    else
        centerOfMass_ = local;
}

void Rigidbody::ResetCenterOfMass() {
    automaticCenterOfMass_ = true;
    if (body_ && world_) {
        needsRebuild_ = true;
        world_->MarkTopologyDirty();
    }
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    if (body_) return ToGlm(body_->getWorldTransform().getOrigin());
    return transform().TransformPoint(centerOfMass_);
}

void Rigidbody::SetInertiaTensor(const glm::vec3& m) {
    if (!(m.x > 0 && m.y > 0 && m.z > 0)) {
        Log::Error("Rigidbody on '{}': inertia moments must all be positive", name());
        return;
    }
    // A positive authored tensor also stops SetMass from rescaling inertia_.
    authoredInertia_ = m;
    inertia_ = m;
    ApplyMassProperties();
}

void Rigidbody::ResetInertiaTensor() {
    // Zero stands for automatic. The moments in use stay until the rebuild.
    authoredInertia_ = glm::vec3(0.0f);
    if (body_ && world_) {
        needsRebuild_ = true;
        world_->MarkTopologyDirty();
    }
}

void Rigidbody::ApplyMassProperties() {
    if (!body_) return;
    if (isKinematic_) {
        // Zero mass means infinite mass to Bullet, so contacts cannot push the body.
        body_->setMassProps(0, btVector3(0, 0, 0));
    } else {
        body_->setMassProps(mass_, ToBt(inertia_));
    }
    // setMassProps changes the local inertia only; this refreshes the world-space inverse that the
    // torque code reads.
    body_->updateInertiaTensor();
    // Bullet stores gravity as a force, mass times acceleration, so it is set after the new mass.
    if (world_ && useGravity_) body_->setGravity(ToBt(world_->gravity()));
}

// Force and Acceleration add up until the next step, which multiplies them by dt; Impulse and
// VelocityChange alter the velocity at once. Example: on 2 kg, an impulse of 10 adds 5 m/s, while
// a force of 10 over a 0.02 s step adds 0.1 m/s. A kinematic body drops the call.
void Rigidbody::AddForce(const glm::vec3& f, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += f;
            break;
        case ForceMode::Acceleration:
            pendingAccel_ += f;
            break;
        case ForceMode::Impulse:
            SetVelocity(velocity() + f / mass_);
            break;
        case ForceMode::VelocityChange:
            SetVelocity(velocity() + f);
            break;
    }
    // SetVelocity wakes the body only for a non-zero result, so an impulse that exactly cancels
    // the motion depends on this line.
    if (body_ && NonZero(f)) body_->activate();
}

void Rigidbody::AddRelativeForce(const glm::vec3& f, ForceMode mode) {
    AddForce(rotation() * f, mode);
}

void Rigidbody::AddTorque(const glm::vec3& t, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            pendingTorque_ += t;
            break;
        case ForceMode::Acceleration:
            pendingAngularAccel_ += t;
            break;
        case ForceMode::Impulse:
            if (body_)
                SetAngularVelocity(angularVelocity() + ToGlm(body_->getInvInertiaTensorWorld() * ToBt(t)));
            else
                angularVelocity_ += rotation() * ((glm::inverse(rotation()) * t) / inertia_);
            break;
        case ForceMode::VelocityChange:
            SetAngularVelocity(angularVelocity() + t);
            break;
    }
    if (body_ && NonZero(t)) body_->activate();
}

void Rigidbody::AddForceAtPosition(const glm::vec3& f, const glm::vec3& p, ForceMode mode) {
    AddForce(f, mode);
    // A force whose line passes through the centre of mass gives no torque. Example in Force mode:
    // (0, 0, 10) applied at offset (2, 0, 0) gives torque (0, -20, 0).
    AddTorque(glm::cross(p - worldCenterOfMass(), f), mode);
}

void Rigidbody::ApplyPendingForces(float dt) {
    if (!body_) return;
    const bool any = NonZero(pendingForce_) || NonZero(pendingAccel_) || NonZero(pendingTorque_) ||
                     NonZero(pendingAngularAccel_);
    // Leaving early matters for sleep: the activate() below would otherwise wake every resting
    // body on each step.
    if (!any) return;
    btRigidBody& b = *body_;
    b.setLinearVelocity(b.getLinearVelocity() + ToBt((pendingForce_ / mass_ + pendingAccel_) * dt));
    b.setAngularVelocity(b.getAngularVelocity() + b.getInvInertiaTensorWorld() * ToBt(pendingTorque_ * dt) +
                         ToBt(pendingAngularAccel_ * dt));
    b.activate();
    // Cleared once used, so a lasting push has to be added again for every step.
    pendingForce_ = pendingAccel_ = pendingTorque_ = pendingAngularAccel_ = glm::vec3(0.0f);
}

void Rigidbody::MovePosition(const glm::vec3& p) {
    // The first call of a step fills the other half of the target from the current pose. A later
    // MoveRotation then keeps this position, so both calls combine in either order.
    if (!hasKinematicTarget_) kinematicRot_ = rotation();
    kinematicPos_ = p;
    hasKinematicTarget_ = true;
}

void Rigidbody::MoveRotation(const glm::quat& q) {
    if (!hasKinematicTarget_) kinematicPos_ = position();
    kinematicRot_ = glm::normalize(q);
    hasKinematicTarget_ = true;
}

glm::vec3 Rigidbody::position() const {
    if (!body_) return transform().position();
    const btTransform& t = body_->getWorldTransform();
    // Undoes the centre of mass offset. Example: an unrotated Bullet origin of (0, 0.5, 0) with
    // centre of mass (0, -0.5, 0) gives (0, 1, 0).
    return ToGlm(t.getOrigin()) - ToGlm(t.getRotation()) * centerOfMass_;
}

glm::quat Rigidbody::rotation() const {
    return body_ ? ToGlm(body_->getWorldTransform().getRotation()) : transform().rotation();
}

bool Rigidbody::IsSleeping() const {
    return body_ ? !body_->isActive() : false;
}

void Rigidbody::Sleep() {
    // Only a request: PreStep clears the velocities and puts the body to sleep. WakeUp before then
    // cancels it.
    wantSleep_ = true;
}

void Rigidbody::WakeUp() {
    wantSleep_ = false;
    if (body_) body_->activate(true);
}

void Rigidbody::SetSleepThreshold(float v) {
    sleepThreshold_ = std::max(0.0f, v);
    // The same number serves as the linear and the angular limit.
    if (body_) body_->setSleepingThresholds(sleepThreshold_, sleepThreshold_);
}

glm::vec3 Rigidbody::InterpolatedPosition(float alpha) const {
    // Alpha 0 gives the pose before the last step and 1 the pose after it. Example: x going from 2
    // to 4 at alpha 0.25 gives 2.5.
    return glm::mix(prevPos_, curPos_, glm::clamp(alpha, 0.0f, 1.0f));
}

glm::quat Rigidbody::InterpolatedRotation(float alpha) const {
    return glm::slerp(prevRot_, curRot_, glm::clamp(alpha, 0.0f, 1.0f));
}

void Rigidbody::Describe(Fields<Rigidbody>& f) {
    f("mass", &Rigidbody::mass_);
    f("drag", &Rigidbody::drag_);
    f("angularDrag", &Rigidbody::angularDrag_);
    f("useGravity", &Rigidbody::useGravity_);
    f("isKinematic", &Rigidbody::isKinematic_);
    f("continuousCollision", &Rigidbody::continuousCollision_);
    f("sleepThreshold", &Rigidbody::sleepThreshold_);
    // The authored values are listed, not centerOfMass_ and inertia_, which may hold automatic
    // results.
    f("centerOfMass", &Rigidbody::authoredCenterOfMass_);
    f("automaticCenterOfMass", &Rigidbody::automaticCenterOfMass_);
    f("inertiaTensor", &Rigidbody::authoredInertia_);
}

ZEN_COMPONENT(Rigidbody);

}  // namespace engine
