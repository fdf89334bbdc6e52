/*
 * Rides a two-wheeled vehicle as a car whose roll is set by code. FixedUpdate runs CarPhysicsStep
 * first, then adjusts the body: crash test, lean against the ground, centre of mass, reverse push
 * and angular velocity. Awake has to come before that, because it records the rest poses and sets
 * ready_; without the flag only the inherited car behaviour runs. LateUpdate then poses handlebar
 * and forks from the steering angle and the wheel positions.
 */
#include "vehicle/BikeController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
using engine::Clamp01;
float Sign(float x) {
    return x > 0 ? 1.0f : (x < 0 ? -1.0f : 0.0f);
}

// The rotation looking along `forward` with +Y up (forward along +Z of the result).
glm::quat LookRotation(const glm::vec3& forward) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = forward / len;
    glm::vec3 r = glm::cross(glm::vec3(0, 1, 0), f);
    // Straight up or down the cross product vanishes and normalising it would give NaN, so X
    // serves as the right axis.
    if (glm::dot(r, r) < 1e-12f) r = glm::vec3(1, 0, 0);
    r = glm::normalize(r);
    return glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
}
}  // namespace

void BikeController::Awake() {
    CarController::Awake();
    if (Wheels.size() != 2)
        engine::Log::Error("BikeController on '{}' needs exactly two wheels (front, rear), has {}", name(),
                           Wheels.size());
    // The pivot takes the fork's place and parent with no rotation of its own, so LateUpdate can
    // measure the wheel's direction in a frame that does not turn with the fork. The parent is
    // read before the fork moves under the pivot.
    if (engine::GameObject* fork = RearFork.Get(); fork && !RearForkParent) {
        engine::GameObject* pivot =
            gameObject().world().CreateObject(fork->name() + "_Parent", gameObject().scene());
        engine::Transform& forkT = fork->transform();
        pivot->transform().SetParent(forkT.parent(), false);
        pivot->transform().SetLocalPosition(forkT.localPosition());
        pivot->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        forkT.SetParent(&pivot->transform(), true);
        RearForkParent = pivot;
    }
    if (engine::GameObject* bar = Handlebar.Get()) handlebarStart_ = bar->transform().localRotation();
    if (engine::GameObject* fork = FrontFork.Get()) frontForkStart_ = fork->transform().localPosition();
    if (engine::GameObject* fork = RearFork.Get(); fork && RearWheel() && RearWheel()->wheelCollider) {
        // The wheels are not simulated yet: their objects stand where they are mounted.
        const glm::vec3 wheel = RearWheel()->wheelCollider->transform().position();
        const glm::vec3 v = fork->transform().InverseTransformPoint(wheel);
        glm::vec3 e = engine::QuatToEuler(LookRotation(-v));  // degrees, made positive
        // Flipping the pitch gives the inverse of the mounted wheel's pitch. For a wheel straight
        // behind a fork that is only pitched, LateUpdate's product then starts at the fork's
        // mounted rotation.
        e.x = -e.x;
        rearForkLock_ = engine::EulerToQuat(e);
    }
    ready_ = Wheels.size() == 2;
}

glm::vec3 BikeController::WheelPosition(const engine::Wheel& w) const {
    if (!w.wheelCollider) return transform().position();
    glm::vec3 p;
    glm::quat q;
    w.wheelCollider->GetWorldPose(p, q);
    return p;
}

// One touching wheel is enough, so a wheelie still counts as grounded.
bool BikeController::Grounded() const {
    for (const engine::Wheel& w : Wheels)
        if (w.IsGrounded()) return true;
    return false;
}

void BikeController::SetComLocal(const glm::vec3& local) {
    if (engine::Rigidbody* rb = RB.Get()) rb->SetCenterOfMass(local);
}

void BikeController::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    // 1. the car's step
    CarPhysicsStep();
    engine::Rigidbody* rb = RB.Get();
    if (!rb || !ready_) return;
    const glm::quat rot = rb->rotation();
    const glm::quat inv = glm::inverse(rot);
    // 2. change of the local velocity within the step
    const glm::vec3 u = inv * rb->velocity();
    const glm::vec3 delta = PrevVelocity - u;
    // Stored before the early returns below, so the value stays current while the bike is crashed.
    PrevVelocity = u;
    // 3. a crashed bike, or one without a wheel, is left to the car's step
    engine::Wheel& front = Wheels[0];
    engine::Wheel& rear = Wheels[1];
    if (InCrash || front.IsDead() || rear.IsDead()) return;
    // 4. crash
    const bool grounded = Grounded();
    // With the limit at 100, dropping from 12 to 1 m/s in one step gives 121 and is a crash.
    // InCrash then skips this test on later steps, so one crash raises the event once.
    if (glm::dot(delta, delta) > Bike.MaxSqrGForceForCrash ||
        (u.z < -Bike.MaxReverseSpeedForCrash && grounded)) {
        InCrash = true;
        OnCrashAction.Raise();
        BlockControl = true;
        // Takes back a wheelie or stoppie shift, since step 7 does not run after a crash.
        SetComLocal(ComLocalPosition());
        return;
    }
    // 5. lean against the ground
    const glm::vec3 up = rot * glm::vec3(0, 1, 0);
    const glm::vec3 forward = rot * glm::vec3(0, 0, 1);
    glm::vec3 n(0, 1, 0);
    if (grounded) {
        glm::vec3 sum(0.0f);
        int count = 0;
        for (const engine::Wheel& w : Wheels) {
            if (!w.IsGrounded()) continue;
            sum += w.wheelCollider->lastHit().normal;
            ++count;
        }
        if (count > 0 && glm::dot(sum, sum) > 1e-12f) n = glm::normalize(sum / static_cast<float>(count));
    }
    // The clamp keeps a dot product rounded just above 1 from turning acos into NaN.
    const float l = glm::degrees(std::acos(std::clamp(glm::dot(n, up), -1.0f, 1.0f)));
    const float s = glm::dot(glm::cross(n, up), forward) >= 0 ? 1.0f : -1.0f;
    Lean = s * l;
    // 6. target lean
    float b = Bike.SpeedRollAngle.Evaluate(CurrentSpeed);
    // With the front wheel down, the slide angle picks the share of the full lean, complete from 5
    // degrees: a curve value of -40 at 2.5 degrees gives -20. With it up, steering decides, with
    // the sign turned.
    if (front.IsGrounded())
        b *= std::clamp(VelocityAngle / 5.0f, -1.0f, 1.0f);
    else
        b = -b * HorizontalControl;
    TargetLean = b;
    // 7. rider input
    const ICarControl* control = CarControl();
    if (control) {
        // This amount and the pitch one below are added to the body's current rate on each step,
        // so they act as accelerations: 2.0 at full input gains about 2 rad/s per second.
        AdditionalYawAngular = front.IsGrounded() ? 0.0f : Bike.MaxYawAngularInAir * dt * HorizontalControl;
        if (grounded) {
            const float range = Bike.MaxHeightDiffWheelsForChangeCom;
            const float k = range != 0 ? (WheelPosition(front).y - WheelPosition(rear).y) / range : 0.0f;
            const float pitch = control->Pitch();
            const glm::vec3 com = ComLocalPosition();
            auto local = [&](const engine::Ref<engine::GameObject>& node) {
                return node ? transform().InverseTransformPoint(node->transform().position()) : com;
            };
            // The mix starts at the shifted point and returns to the normal centre as the bike
            // tips. With negative pitch, the front 0.25 above the rear and a range of 1, three
            // quarters of the shift remain.
            if (pitch > 0)
                SetComLocal(glm::mix(local(FrontComPosition), com, Clamp01(-k)));
            else if (pitch < 0)
                SetComLocal(glm::mix(local(RearComPosition), com, Clamp01(k)));
            else
                SetComLocal(com);
            AdditionalPitchAngular = 0.0f;
        } else {
            AdditionalPitchAngular = Bike.MaxPitchAngularInAir * dt * control->Pitch();
        }
    }
    // 8. reverse: a push at walking speed instead of drive
    if (CurrentGear() == -1) {
        rear.SetMotorTorque(rear.RPM() == 0.0f ? -0.001f : 0.0f, true);
        glm::vec3 local = inv * rb->velocity();
        const float pedal = control && !BlockControl ? control->BrakeReverse() : 0.0f;
        const float target = -(pedal * Bike.TargetReverseSpeed);
        // At a step of 0.02 s this is 0.1 m/s, so reaching 3 m/s takes 0.6 s. A released pedal
        // makes the target 0 and slows the bike at the same pace.
        const float step = 5.0f * dt;
        local.z =
            std::abs(target - local.z) <= step ? target : local.z + std::copysign(step, target - local.z);
        rb->SetVelocity(rot * local);
    }
    // 9. roll control
    const float d = b - s * l;
    glm::vec3 w = inv * rb->angularVelocity();
    // Roll is replaced, not added to, while pitch keeps its current rate. A lean of 10 with a
    // target of -20 gives an error of -30, so the rate is minus the curve's value at 30.
    w = glm::vec3(w.x + AdditionalPitchAngular, w.y, Sign(d) * Bike.RollAngualrLimit.Evaluate(std::abs(d)));
    glm::vec3 world = rot * w;
    world.y += AdditionalYawAngular;
    rb->SetAngularVelocity(world);
    // 10. the wheels sit under the lean
    const float offset = -Bike.WheelOffsetInMaxRoll * std::clamp(s * l / 90.0f, -1.0f, 1.0f);
    for (engine::Wheel& wheel : Wheels) {
        if (!wheel.wheelCollider) continue;
        engine::Transform& t = wheel.wheelCollider->transform();
        glm::vec3 p = t.localPosition();
        if (p.x != offset) {
            p.x = offset;
            t.SetLocalPosition(p);
        }
    }
}

void BikeController::LateUpdate() {
    CarController::LateUpdate();
    if (!ready_) return;
    if (engine::GameObject* bar = Handlebar.Get())
        bar->transform().SetLocalRotation(
            handlebarStart_ * glm::angleAxis(glm::radians(CurrentSteerAngle), glm::vec3(0, 1, 0)));
    if (engine::GameObject* fork = FrontFork.Get(); fork && !Wheels[0].IsDead()) {
        engine::Transform& t = fork->transform();
        const engine::Transform& wheelT = Wheels[0].wheelCollider->transform();
        const glm::vec3 inWheel = wheelT.InverseTransformPoint(WheelPosition(Wheels[0]));
        t.SetLocalPosition(glm::mix(t.localPosition(), inWheel + frontForkStart_, 0.5f));
    }
    if (engine::GameObject* fork = RearFork.Get(); fork && RearForkParent && !Wheels[1].IsDead()) {
        const glm::vec3 v = RearForkParent->transform().InverseTransformPoint(WheelPosition(Wheels[1]));
        // Dropping x ignores the sideways shift from the lean, so the fork only pitches.
        const glm::quat target = rearForkLock_ * LookRotation(glm::vec3(0, -v.y, -v.z));
        engine::Transform& t = fork->transform();
        t.SetLocalRotation(glm::slerp(t.localRotation(), target, 0.5f));
    }
}

void BikeController::ResetVehicle() {
    CarController::ResetVehicle();
    InCrash = false;
    BlockControl = false;
    // The next step measures its velocity change from zero, which suits a bike at rest after the
    // reset.
    PrevVelocity = glm::vec3(0.0f);
}

void BikeController::Describe(engine::Fields<BikeController>& f) {
    f.Inherit<CarController>();
    f("Bike", &BikeController::Bike);
    f("Handlebar", &BikeController::Handlebar);
    f("FrontFork", &BikeController::FrontFork);
    f("RearFork", &BikeController::RearFork);
    f("RearForkParent", &BikeController::RearForkParent);
    f("FrontComPosition", &BikeController::FrontComPosition);
    f("RearComPosition", &BikeController::RearComPosition);
}

ZEN_COMPONENT(BikeController);
