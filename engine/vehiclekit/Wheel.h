#pragma once
// Wheel: one wheel of a vehicle as the controllers see it — its collider, its visual, its role
// (driven, steered, braking, hand brake) and the commands that respect that role.
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/vehiclekit/DamageableObject.h"
#include "engine/vehiclekit/WheelCollider.h"

namespace engine {

struct Wheel {
    Ref<WheelCollider> wheelCollider;
    Ref<GameObject> WheelView;     // optional: the mesh that turns and rolls
    Ref<DamageableObject> Damage;  // optional
    bool DriveWheel = false;
    float SteerPercent = 0.0f;       // multiplier of the steering angle (negative: rear steer)
    float MaxBrakeTorque = 1000.0f;  // N·m at full brake
    bool HandBrakeWheel = false;
    // Steer this wheel along its own circle about the turn centre (the inner wheel more than
    // the outer), rather than at the plain angle: a car with parallel front wheels scrubs them
    // sideways at full lock and turns wider at walking pace than a real one.
    bool Ackermann = false;

    // Signed wheel RPM (0 without a collider).
    float RPM() const;
    bool IsGrounded() const;
    // Smoothed |forward slip| over the slip of the friction peak: 1 is peak grip.
    float ForwardSlipNormalized() const;
    bool IsDead() const { return Damage && Damage->IsDead(); }

    // Motor torque for drive wheels (or any wheel when `force`).
    void SetMotorTorque(float torque, bool force = false);
    // Steering wheels get angle × SteerPercent (the angle of a wheel on the car's centre line;
    // with Ackermann the wheel's own angle for the same turn centre).
    void SetSteerAngle(float angle);
    // Ackermann geometry: distance along the car to the axle it turns about, and the wheel's
    // sideways offset from the centre line (+ right). Set by the vehicle when it is created.
    void SetSteeringGeometry(float wheelbase, float offset);
    // Brake torque = MaxBrakeTorque × b (b in 0..1).
    void SetBrakeTorque(float b);
    // On: hand-brake wheels get MaxBrakeTorque and the others none; off: no brake torque.
    void SetHandBrake(bool on);
    // Moves the visual to the collider's pose.
    void UpdateVisual() const;

    static void Describe(Fields<Wheel>& f);

private:
    float wheelbase_ = 0.0f;
    float offset_ = 0.0f;
};

}  // namespace engine
