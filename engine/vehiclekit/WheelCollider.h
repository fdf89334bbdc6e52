#pragma once
// WheelCollider: a ray-cast wheel on the rigid body above it.
//
// Every physics step, before the rigid-body solver (so that gravity and the suspension balance
// within the step and a parked car truly rests), the wheels of one body are solved together:
// first every wheel's ray and spring from the same state (so that no wheel sees another's push
// half-way, which would tilt a resting car), then the tyres one after the other:
//  1. A ray from the mount point (the object's position + center) down the suspension axis, as
//     long as the suspension travel plus the radius, finds the ground (solid colliders of
//     `groundMask`, never the car itself).
//  2. Suspension: force = spring × (compression − targetPosition × travel) + damper ×
//     compression speed, never pulling; bottoming out adds a stiff stop.
//  3. The wheel's angular velocity takes the motor torque and the wheel damping.
//  4. Tyre: the rolling and sideways contact is solved as a constraint (wheel, brake and body
//     together) whose impulse is limited by load × the friction curves at the current slip —
//     the peak while the tyre grips, the falling part once it slides — inside a friction
//     ellipse. A brake that asks for more than the tyre can give locks the wheel; a motor that
//     asks for more spins it.
//  5. Slip ratio and slip are measured on the result; the forward slip is also smoothed.
// Why not Bullet's raycast vehicle: it has no wheel angular velocity, so no real RPM and no
// slip ratio, and the game's gearbox, ABS and traction control read both.
//
// Sign conventions: RPM > 0 rolls forward (+Z of the wheel), steerAngle > 0 turns right.
//
// The authored values (WheelColliderSettings: units and ranges) are kept apart from the state
// a step changes; content sets them under their own keys, and they are brought into range when
// the wheel is enabled. Bullet stays in the .cpp: this header only names btRigidBody.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehiclekit/JointSpring.h"
#include "engine/vehiclekit/WheelColliderSettings.h"
#include "engine/vehiclekit/WheelFrictionCurve.h"
#include "engine/vehiclekit/WheelHit.h"

class btRigidBody;

namespace engine {

class WheelCollider final : public Component {
public:
    WheelCollider();
    ~WheelCollider() override;

    // Authored (units and ranges: WheelColliderSettings). The setters keep the ranges.
    const WheelColliderSettings& settings() const { return settings_; }
    float mass() const { return settings_.mass; }
    void SetMass(float kg);
    float radius() const { return settings_.radius; }
    void SetRadius(float m);
    float wheelDampingRate() const { return settings_.wheelDampingRate; }
    void SetWheelDampingRate(float v);
    float suspensionDistance() const { return settings_.suspensionDistance; }
    void SetSuspensionDistance(float m);
    float forceAppPointDistance() const { return settings_.forceAppPointDistance; }
    void SetForceAppPointDistance(float m);
    const glm::vec3& center() const { return settings_.center; }
    void SetCenter(const glm::vec3& c) { settings_.center = c; }
    JointSpring& suspensionSpring() { return settings_.suspensionSpring; }
    WheelFrictionCurve& forwardFriction() { return settings_.forwardFriction; }
    const WheelFrictionCurve& forwardFriction() const { return settings_.forwardFriction; }
    WheelFrictionCurve& sidewaysFriction() { return settings_.sidewaysFriction; }
    LayerMask groundMask() const { return settings_.groundMask; }
    void SetGroundMask(LayerMask m) { settings_.groundMask = m; }

    // Commands (N·m, N·m, degrees). A change wakes a sleeping car.
    float motorTorque() const { return motorTorque_; }
    void SetMotorTorque(float t);
    float brakeTorque() const { return brakeTorque_; }
    void SetBrakeTorque(float t);
    float steerAngle() const { return steerAngle_; }
    void SetSteerAngle(float degrees);

    // State after the last step.
    float RPM() const;
    float angularVelocity() const { return omega_; }  // rad/s
    bool IsGrounded() const { return grounded_; }
    bool GetGroundHit(WheelHit& hit) const;
    const WheelHit& lastHit() const { return hit_; }
    float forwardSlip() const { return hit_.forwardSlip; }
    float sidewaysSlip() const { return hit_.sidewaysSlip; }
    // |forward slip| followed with a short lag (what anti-lock and traction control read).
    float smoothedForwardSlip() const { return smoothSlip_; }
    // Suspension compression from full extension, m (0..suspensionDistance, more when bottomed out).
    float compression() const { return compression_; }
    // Where the wheel is drawn: its centre on the suspension, turned by steering and rolling.
    void GetWorldPose(glm::vec3& position, glm::quat& rotation) const;
    Rigidbody* attachedRigidbody() const { return body_.Get(); }

    // Puts the wheel to rest (used by vehicle resets).
    void ResetState();

    static void Describe(Fields<WheelCollider>& f);
    void OnEnable() override;
    void OnDisable() override;

private:
    // The physics world's hook (a Bullet action, defined in the .cpp so that this header needs no
    // Bullet): runs Step before each Bullet step.
    class Action;
    void Step(float dt);

    // The wheels of one body, solved together once per step by whichever runs first.
    struct Group {
        std::vector<WheelCollider*> wheels;
        std::uint64_t lastStep = ~std::uint64_t{0};
    };
    // The tyre constraint of this step.
    struct Tyre {
        bool on = false;
        glm::vec3 f{0.0f}, s{0.0f}, cp{0.0f};
        float mf = 0, ms = 0, longLimit = 0, sideLimit = 0, omega0 = 0, brakeImpulse = 0;
        float jx = 0, jy = 0, rolling = 0;
        bool sliding = false;
    };
    // Per-step contact data between the phases.
    struct Contact {
        RaycastHit ground;
        btRigidBody* other = nullptr;
        float force = 0.0f;
        float load = 0.0f;
    };
    static void SolveGroup(Group& g, float dt);
    bool Sense(float dt);           // ray and spring; false when not simulated this step
    void PushSuspension(float dt);  // applies the spring impulse
    void PrepareTyre(float dt);     // tyre frame, limits, motor torque
    void IterateTyre(float dt);     // one pass of the tyre constraint
    void FinishTyre(float dt);      // the wheel's spin and the slip it ends with
    bool ComputeMount(const Rigidbody& rb);
    void SpinFree(float dt, float inertia);
    void Wake() const;
    float Inertia() const {
        return std::max(1e-4f, 0.5f * settings_.mass * settings_.radius * settings_.radius);
    }

    WheelColliderSettings settings_;

    float motorTorque_ = 0.0f, brakeTorque_ = 0.0f, steerAngle_ = 0.0f;

    Ref<Rigidbody> body_;
    float omega_ = 0.0f;  // rad/s
    float spin_ = 0.0f;   // rolling angle for the visual, degrees
    float smoothSlip_ = 0.0f;
    float compression_ = 0.0f;
    bool grounded_ = false;
    bool registered_ = false;
    WheelHit hit_;
    glm::vec3 mount_{0.0f};
    glm::quat mountRot_{1, 0, 0, 0};
    std::shared_ptr<Group> group_;
    Contact contact_;
    Tyre tyre_;
    bool active_ = false;  // simulated in the current step
    std::unique_ptr<Action> action_;
};

}  // namespace engine
