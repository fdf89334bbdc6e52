/*
 * Translates vehicle-level commands into settings on one wheel's collider, filtered by the wheel's
 * role. Without a collider, commands do nothing and readings return zero or false.
 */
#include "engine/vehiclekit/Wheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace engine {

float Wheel::RPM() const {
    return wheelCollider ? wheelCollider->RPM() : 0.0f;
}

bool Wheel::IsGrounded() const {
    return wheelCollider && wheelCollider->IsGrounded();
}

float Wheel::ForwardSlipNormalized() const {
    if (!wheelCollider) return 0.0f;
    // A smoothed slip of 0.2 against a peak at 0.4 gives 0.5; a peak of zero or less gives 0
    // instead of a division by zero.
    const float peak = wheelCollider->forwardFriction().extremumSlip;
    return peak > 0 ? wheelCollider->smoothedForwardSlip() / peak : 0.0f;
}

void Wheel::SetMotorTorque(float torque, bool force) {
    if (wheelCollider && (DriveWheel || force)) wheelCollider->SetMotorTorque(torque);
}

void Wheel::SetSteerAngle(float angle) {
    if (!wheelCollider || std::abs(SteerPercent) <= 1e-4f) return;
    float a = angle * SteerPercent;
    // The limits keep the tangent away from 0 and 90 degrees, where the radius would blow up or
    // collapse.
    if (Ackermann && wheelbase_ > 0 && std::abs(a) > 1e-3f && std::abs(a) < 89.0f) {
        // Turn centre on the line of the other axle, at R from the centre line (+ right).
        const float r = wheelbase_ / std::tan(glm::radians(a));
        // With wheelbase 2.7 and a = 30, r is about 4.68. A wheel at offset 0.8 turns about 34.9
        // degrees, the one at -0.8 about 26.2.
        const float own = r - offset_;
        // When the turn centre lies between the wheel and the centre line, the signs differ and
        // the plain angle is kept.
        if (own * r > 0) a = glm::degrees(std::atan2(wheelbase_, std::abs(own))) * (a > 0 ? 1.0f : -1.0f);
    }
    wheelCollider->SetSteerAngle(a);
}

void Wheel::SetSteeringGeometry(float wheelbase, float offset) {
    wheelbase_ = std::max(0.0f, wheelbase);
    offset_ = offset;
}

void Wheel::SetBrakeTorque(float b) {
    if (wheelCollider) wheelCollider->SetBrakeTorque(MaxBrakeTorque * std::max(0.0f, b));
}

void Wheel::SetHandBrake(bool on) {
    // Writes the same collider value as SetBrakeTorque, so the later call wins.
    if (wheelCollider) wheelCollider->SetBrakeTorque(on && HandBrakeWheel ? MaxBrakeTorque : 0.0f);
}

void Wheel::UpdateVisual() const {
    GameObject* view = WheelView.Get();
    if (!view || !wheelCollider) return;
    glm::vec3 p;
    glm::quat q;
    wheelCollider->GetWorldPose(p, q);
    view->transform().SetPositionAndRotation(p, q);
}

void Wheel::Describe(Fields<Wheel>& f) {
    f("WheelCollider", &Wheel::wheelCollider);
    f("WheelView", &Wheel::WheelView);
    f("Damage", &Wheel::Damage);
    f("DriveWheel", &Wheel::DriveWheel);
    f("SteerPercent", &Wheel::SteerPercent);
    f("MaxBrakeTorque", &Wheel::MaxBrakeTorque);
    f("HandBrakeWheel", &Wheel::HandBrakeWheel);
    f("Ackermann", &Wheel::Ackermann);
}

}  // namespace engine
