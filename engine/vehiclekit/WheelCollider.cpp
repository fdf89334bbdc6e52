#include "engine/vehiclekit/WheelCollider.h"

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
constexpr float kRadPerSecToRpm = 60.0f / (2.0f * glm::pi<float>());
// Below this ground speed slip is measured against it instead (slip is undefined at rest).
constexpr float kSlipSpeedFloor = 1.0f;
// How fast the smoothed forward slip follows the measured one (1/s).
constexpr float kSlipSmoothing = 25.0f;
// Stiffness of the bump stop, as a multiple of the spring.
constexpr float kBumpStopFactor = 5.0f;
// Passes over the tyres of one body per step.
constexpr int kTyreIterations = 4;

float Sq(float x) {
    return x * x;
}

// 1 / (inverse mass along `dir` at `point`) of a body.
float InverseMassAlong(const btRigidBody& b, const glm::vec3& point, const glm::vec3& dir) {
    if (b.getInvMass() <= 0) return 0.0f;
    const btVector3 r = ToBt(point) - b.getCenterOfMassPosition();
    const btVector3 rn = r.cross(ToBt(dir));
    return b.getInvMass() + rn.dot(b.getInvInertiaTensorWorld() * rn);
}

glm::vec3 PointVelocity(const btRigidBody& b, const glm::vec3& point, float dt) {
    // The solver adds gravity within this step; constrain against the velocity it will see.
    const btVector3 r = ToBt(point) - b.getCenterOfMassPosition();
    return ToGlm(b.getLinearVelocity() + b.getGravity() * dt + b.getAngularVelocity().cross(r));
}

void Push(btRigidBody& b, const glm::vec3& impulse, const glm::vec3& point) {
    b.applyImpulse(ToBt(impulse), ToBt(point) - b.getCenterOfMassPosition());
}
}  // namespace

class WheelCollider::Action final : public btActionInterface {
public:
    explicit Action(WheelCollider& wheel) : wheel_(wheel) {}
    void updateAction(btCollisionWorld*, btScalar dt) override { wheel_.Step(dt); }
    void debugDraw(btIDebugDraw*) override {}

private:
    WheelCollider& wheel_;
};

WheelCollider::WheelCollider() : action_(std::make_unique<Action>(*this)) {}

WheelCollider::~WheelCollider() {
    if (registered_) {
        if (auto* p = physics::PhysicsWorld::Find(gameObject().world())) p->RemoveAction(*action_);
        if (group_) std::erase(group_->wheels, this);
    }
}

void WheelCollider::SetMass(float kg) {
    settings_.mass = std::max(WheelColliderSettings::kMinMass, kg);
}
void WheelCollider::SetRadius(float m) {
    settings_.radius = std::max(WheelColliderSettings::kMinRadius, m);
}
void WheelCollider::SetWheelDampingRate(float v) {
    settings_.wheelDampingRate = std::max(0.0f, v);
}
void WheelCollider::SetSuspensionDistance(float m) {
    settings_.suspensionDistance = std::max(0.0f, m);
}
void WheelCollider::SetForceAppPointDistance(float m) {
    settings_.forceAppPointDistance = std::max(0.0f, m);
}

void WheelCollider::Wake() const {
    if (Rigidbody* rb = body_.Get(); rb && rb->native()) rb->native()->activate();
}

void WheelCollider::SetMotorTorque(float t) {
    if (t != motorTorque_) Wake();
    motorTorque_ = t;
}

void WheelCollider::SetBrakeTorque(float t) {
    t = std::max(0.0f, t);
    if (t != brakeTorque_) Wake();
    brakeTorque_ = t;
}

void WheelCollider::SetSteerAngle(float degrees) {
    if (degrees != steerAngle_) Wake();
    steerAngle_ = degrees;
}

float WheelCollider::RPM() const {
    return omega_ * kRadPerSecToRpm;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::ResetState() {
    omega_ = 0.0f;
    smoothSlip_ = 0.0f;
    hit_.forwardSlip = hit_.sidewaysSlip = 0.0f;
}

void WheelCollider::OnEnable() {
    for (const std::string& problem : settings_.Clamp())
        Log::Error("WheelCollider on '{}': {}", name(), problem);
    body_ = GetComponentInParent<Rigidbody>();
    if (!body_) {
        Log::Error("WheelCollider on '{}' has no Rigidbody on it or above it; it does nothing", name());
        return;
    }
    physics::PhysicsWorld::For(gameObject().world()).AddAction(*action_);
    registered_ = true;
    for (WheelCollider* w : body_->GetComponentsInChildren<WheelCollider>(true))
        if (w != this && w->group_ && w->body_.Get() == body_.Get()) group_ = w->group_;
    if (!group_) group_ = std::make_shared<Group>();
    group_->wheels.push_back(this);
    ComputeMount(*body_.Get());
}

void WheelCollider::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    if (auto* p = physics::PhysicsWorld::Find(gameObject().world())) p->RemoveAction(*action_);
    if (group_) std::erase(group_->wheels, this);
    group_.reset();
    grounded_ = false;
}

bool WheelCollider::ComputeMount(const Rigidbody& rb) {
    // Pose of the mount relative to the body object, walking up the local transforms.
    glm::vec3 lp = settings_.center;
    glm::quat lr(1, 0, 0, 0);
    const Transform* t = &transform();
    const Transform* top = &rb.transform();
    for (; t && t != top; t = t->parent()) {
        lp = t->localPosition() + t->localRotation() * (t->localScale() * lp);
        lr = t->localRotation() * lr;
    }
    if (!t) {  // not below the body after all: use the world pose
        mount_ = transform().TransformPoint(settings_.center);
        mountRot_ = transform().rotation();
        return false;
    }
    const glm::vec3 bodyPos = rb.position();
    const glm::quat bodyRot = rb.rotation();
    mount_ = bodyPos + bodyRot * lp;
    mountRot_ = bodyRot * lr;
    return true;
}

void WheelCollider::Step(float dt) {
    Rigidbody* rb = body_.Get();
    if (!group_ || !rb || !rb->physicsWorld() || !(dt > 0)) return;
    const std::uint64_t step = rb->physicsWorld()->stepCount();
    if (group_->lastStep == step) return;  // a sibling solved the group this step
    group_->lastStep = step;
    SolveGroup(*group_, dt);
}

void WheelCollider::SolveGroup(Group& g, float dt) {
    for (WheelCollider* w : g.wheels) w->active_ = w->Sense(dt);
    for (WheelCollider* w : g.wheels)
        if (w->active_ && w->grounded_) w->PushSuspension(dt);
    for (WheelCollider* w : g.wheels)
        if (w->active_) w->PrepareTyre(dt);
    // Gauss-Seidel over the tyres, sweeping forth and back so no wheel is always first.
    const std::size_t n = g.wheels.size();
    for (int pass = 0; pass < kTyreIterations; ++pass) {
        for (std::size_t k = 0; k < n; ++k) {
            WheelCollider* w = g.wheels[pass % 2 == 0 ? k : n - 1 - k];
            if (w->active_) w->IterateTyre(dt);
        }
    }
    for (WheelCollider* w : g.wheels)
        if (w->active_) w->FinishTyre(dt);
}

void WheelCollider::SpinFree(float dt, float inertia) {
    omega_ += (motorTorque_ - settings_.wheelDampingRate * omega_) * dt / inertia;
    const float brake = brakeTorque_ * dt / inertia;
    omega_ = omega_ > 0 ? std::max(0.0f, omega_ - brake) : std::min(0.0f, omega_ + brake);
}

bool WheelCollider::Sense(float dt) {
    Rigidbody* rb = body_.Get();
    if (!rb || !rb->native() || !isActiveAndEnabled()) {
        grounded_ = false;
        return false;
    }
    btRigidBody& b = *rb->native();
    ComputeMount(*rb);
    if (!b.isActive()) return false;  // a sleeping car keeps its wheels as they were

    const glm::vec3 up = mountRot_ * glm::vec3(0, 1, 0);
    const float travel = settings_.suspensionDistance;
    const float rayLength = travel + settings_.radius;
    physics::PhysicsWorld* world = rb->physicsWorld();
    Contact& c = contact_;
    c = Contact{};
    grounded_ = world && world->Raycast(mount_, -up, rayLength, &c.ground, settings_.groundMask, false, rb);
    if (!grounded_) {
        compression_ = 0.0f;
        return true;
    }
    // The ground may be another body: it takes the reaction of every impulse.
    if (c.ground.rigidbody && c.ground.rigidbody != rb && c.ground.rigidbody->native() &&
        !c.ground.rigidbody->isKinematic())
        c.other = c.ground.rigidbody->native();

    const float x = rayLength - c.ground.distance;
    compression_ = x;
    // The damper reads the velocity at the start of the step (not the one gravity is about to
    // add), so that at rest the spring alone carries the weight.
    const btVector3 rel = ToBt(mount_) - b.getCenterOfMassPosition();
    glm::vec3 v = ToGlm(b.getLinearVelocity() + b.getAngularVelocity().cross(rel));
    if (c.other) {
        const btVector3 relO = ToBt(mount_) - c.other->getCenterOfMassPosition();
        v -= ToGlm(c.other->getLinearVelocity() + c.other->getAngularVelocity().cross(relO));
    }
    const float compressionSpeed = -glm::dot(v, up);
    const JointSpring& sp = settings_.suspensionSpring;
    float force = sp.spring * (x - sp.targetPosition * travel) + sp.damper * compressionSpeed;
    if (x > travel) {
        force += kBumpStopFactor * sp.spring * (x - travel);
        if (compressionSpeed > 0) {
            float w = InverseMassAlong(b, c.ground.point, up);
            if (c.other) w += InverseMassAlong(*c.other, c.ground.point, up);
            if (w > 0) force += compressionSpeed / w / dt;
        }
    }
    c.force = std::max(0.0f, force);
    c.load = c.force * std::max(0.0f, glm::dot(c.ground.normal, up));
    return true;
}

void WheelCollider::PushSuspension(float dt) {
    btRigidBody& b = *body_->native();
    const glm::vec3 up = mountRot_ * glm::vec3(0, 1, 0);
    const glm::vec3 impulse = up * (contact_.force * dt);
    Push(b, impulse, contact_.ground.point);
    if (contact_.other) Push(*contact_.other, -impulse, contact_.ground.point);
}

void WheelCollider::PrepareTyre(float dt) {
    const float r = settings_.radius;
    const float inertia = Inertia();
    Tyre& t = tyre_;
    t = Tyre{};
    if (!grounded_) {
        hit_.force = 0.0f;
        SpinFree(dt, inertia);
        hit_.forwardSlip = 0.0f;
        hit_.sidewaysSlip = 0.0f;
        smoothSlip_ += (0.0f - smoothSlip_) * std::clamp(kSlipSmoothing * dt, 0.0f, 1.0f);
        spin_ = std::fmod(spin_ + glm::degrees(omega_ * dt), 360.0f);
        return;
    }
    t.on = true;
    btRigidBody& b = *body_->native();
    btRigidBody* other = contact_.other;
    const RaycastHit& ground = contact_.ground;
    // Tyre frame on the ground.
    const glm::vec3 up = mountRot_ * glm::vec3(0, 1, 0);
    const glm::vec3 n = ground.normal;
    const glm::vec3 heading =
        glm::angleAxis(glm::radians(steerAngle_), up) * (mountRot_ * glm::vec3(0, 0, 1));
    glm::vec3 f = heading - n * glm::dot(heading, n);
    const float fl = glm::length(f);
    t.f = fl > 1e-6f ? f / fl : glm::vec3(0, 0, 1);
    t.s = glm::cross(n, t.f);
    t.cp = ground.point + up * settings_.forceAppPointDistance;
    auto effectiveMass = [&](const glm::vec3& dir) {
        float w = InverseMassAlong(b, t.cp, dir);
        if (other) w += InverseMassAlong(*other, t.cp, dir);
        return w > 0 ? 1.0f / w : 0.0f;
    };
    t.mf = effectiveMass(t.f);
    t.ms = effectiveMass(t.s);
    // The limits follow the slip the tyre had: peak grip while it gripped, less once it slid.
    t.longLimit = contact_.load * dt * settings_.forwardFriction.Available(hit_.forwardSlip);
    t.sideLimit = contact_.load * dt * settings_.sidewaysFriction.Available(hit_.sidewaysSlip);
    // The motor turns the wheel first; the ground and the brake then share out its spin.
    omega_ += (motorTorque_ - settings_.wheelDampingRate * omega_) * dt / inertia;
    t.omega0 = omega_;
    t.brakeImpulse = brakeTorque_ * dt / r;
}

void WheelCollider::IterateTyre(float dt) {
    Tyre& t = tyre_;
    if (!t.on) return;
    btRigidBody& b = *body_->native();
    btRigidBody* other = contact_.other;
    // The constraint acts where its impulse is applied (forceAppPointDistance above the contact),
    // so a body rolling about that point does not drag the tyre sideways. The solver adds
    // gravity within this step: the tyre holds against the velocity it will see.
    const glm::vec3& p = t.cp;
    glm::vec3 v = PointVelocity(b, p, dt);
    if (other) v -= PointVelocity(*other, p, dt);
    // This wheel's block (wheel, brake and ground together) solved again with the other wheels'
    // latest impulses in place and its own taken out: repeated, the wheels of a car agree.
    const float vx = glm::dot(v, t.f) - (t.mf > 0 ? t.jx / t.mf : 0.0f);
    const float vy = glm::dot(v, t.s) - (t.ms > 0 ? t.jy / t.ms : 0.0f);
    const float r = settings_.radius;
    const float rimMass = Inertia() / (r * r);
    const float momentum = t.mf * vx + rimMass * t.omega0 * r;
    float rolling = 0.0f;  // common speed of rim and ground if the tyre grips
    if (std::abs(momentum) > t.brakeImpulse)
        rolling = (momentum - std::copysign(t.brakeImpulse, momentum)) / (t.mf + rimMass);
    float jx = t.mf * (rolling - vx);
    float jy = -vy * t.ms;
    auto share = [](float j, float limit) { return limit > 1e-9f ? j / limit : (j != 0 ? 1e9f : 0.0f); };
    const float e = Sq(share(jx, t.longLimit)) + Sq(share(jy, t.sideLimit));
    t.sliding = e > 1.0f;  // beyond the friction ellipse
    if (t.sliding) {
        const float k = 1.0f / std::sqrt(e);
        jx *= k;
        jy *= k;
    }
    t.rolling = rolling;
    const glm::vec3 impulse = t.f * (jx - t.jx) + t.s * (jy - t.jy);
    t.jx = jx;
    t.jy = jy;
    Push(b, impulse, t.cp);
    if (other) Push(*other, -impulse, t.cp);
}

void WheelCollider::FinishTyre(float dt) {
    const Tyre& t = tyre_;
    if (!t.on) return;
    const float r = settings_.radius;
    const float inertia = Inertia();
    if (t.sliding) {
        omega_ = t.omega0 - t.jx * r / inertia;
        const float brake = brakeTorque_ * dt / inertia;
        omega_ = omega_ > 0 ? std::max(0.0f, omega_ - brake) : std::min(0.0f, omega_ + brake);
    } else {
        omega_ = t.rolling / r;
    }
    btRigidBody& b = *body_->native();
    glm::vec3 v = PointVelocity(b, t.cp, 0.0f);
    if (contact_.other) v -= PointVelocity(*contact_.other, t.cp, 0.0f);
    const float vx = glm::dot(v, t.f);
    const float vy = glm::dot(v, t.s);
    hit_.point = contact_.ground.point;
    hit_.normal = contact_.ground.normal;
    hit_.forwardDir = t.f;
    hit_.sidewaysDir = t.s;
    hit_.force = contact_.force;
    hit_.collider = contact_.ground.collider;
    hit_.forwardSlip = t.sliding ? (omega_ * r - vx) / std::max(std::abs(vx), kSlipSpeedFloor) : 0.0f;
    hit_.sidewaysSlip = t.sliding ? vy / std::max(std::sqrt(vx * vx + vy * vy), kSlipSpeedFloor) : 0.0f;
    smoothSlip_ += (std::abs(hit_.forwardSlip) - smoothSlip_) * std::clamp(kSlipSmoothing * dt, 0.0f, 1.0f);
    spin_ = std::fmod(spin_ + glm::degrees(omega_ * dt), 360.0f);
}

void WheelCollider::GetWorldPose(glm::vec3& position, glm::quat& rotation) const {
    const glm::vec3 up = mountRot_ * glm::vec3(0, 1, 0);
    const float travel = settings_.suspensionDistance;
    const float drop = std::clamp(travel - (grounded_ ? compression_ : 0.0f), 0.0f, travel);
    position = mount_ - up * drop;
    rotation = mountRot_ * glm::angleAxis(glm::radians(steerAngle_), glm::vec3(0, 1, 0)) *
               glm::angleAxis(glm::radians(spin_), glm::vec3(1, 0, 0));
}

void WheelCollider::Describe(Fields<WheelCollider>& f) {
    f.Flatten<&WheelCollider::settings_>();
}

ZEN_COMPONENT(WheelCollider);

}  // namespace engine
