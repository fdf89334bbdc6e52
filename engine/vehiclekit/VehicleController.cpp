/*
 * Derives speed, drift angle and travel direction from the body's velocity at each physics step,
 * and gives the wheels their steering geometry once in Awake. The wheel visuals are moved
 * separately in LateUpdate, so they never feed back into the readings. A reset is bracketed by two
 * events and clears both body motion and wheel spin.
 */
#include "engine/vehiclekit/VehicleController.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/vehiclekit/GameSettings.h"

namespace engine {

float VehicleController::SpeedInHour() const {
    return GameSettings::SpeedPerHour(CurrentSpeed, GameSettings::MeasurementSystem());
}

glm::vec3 VehicleController::ComLocalPosition() const {
    GameObject* com = COM.Get();
    // Without a COM node this falls back to the body's present centre of mass, or to the origin
    // when there is no body either.
    if (!com) return RB ? RB->centerOfMass() : glm::vec3(0.0f);
    return transform().InverseTransformPoint(com->transform().position());
}

void VehicleController::Awake() {
    if (!RB) RB = GetComponent<Rigidbody>();
    if (!RB) {
        Log::Error("{} on '{}' has no Rigidbody: add one to the vehicle's root object", TypeName(), name());
        return;
    }
    if (COM) RB->SetCenterOfMass(ComLocalPosition());
    for (std::size_t i = 0; i < Wheels.size(); ++i)
        if (!Wheels[i].wheelCollider)
            Log::Error("{} on '{}': wheel {} has no WheelCollider", TypeName(), name(), i);
    SetUpSteeringGeometry();
}

void VehicleController::SetUpSteeringGeometry() {
    // Steered wheels turn about the axle of the wheels that do not steer (their mean position).
    float fixedZ = 0.0f;
    int fixed = 0;
    for (const Wheel& w : Wheels) {
        if (w.wheelCollider && std::abs(w.SteerPercent) <= 1e-4f) {
            fixedZ += transform().InverseTransformPoint(w.wheelCollider->transform().position()).z;
            ++fixed;
        }
    }
    // With no unsteered wheel there is no axle to turn about; wheelbases stay as they were, 0 by
    // default, and Wheel::SetSteerAngle then uses the plain angle.
    if (fixed == 0) return;
    fixedZ /= static_cast<float>(fixed);
    for (Wheel& w : Wheels) {
        if (!w.wheelCollider || std::abs(w.SteerPercent) <= 1e-4f) continue;
        const glm::vec3 local = transform().InverseTransformPoint(w.wheelCollider->transform().position());
        // The distance is absolute, so steered wheels behind the fixed axle also get a positive
        // wheelbase. Fixed wheels at z = -1.3 and a steered one at z = 1.4, x = 0.8 give wheelbase
        // 2.7 and offset 0.8.
        w.SetSteeringGeometry(std::abs(local.z - fixedZ), local.x);
    }
}

void VehicleController::FixedUpdate() {
    Rigidbody* rb = RB.Get();
    if (!rb) return;
    const glm::vec3 v = rb->velocity();
    CurrentSpeed = glm::length(v);
    // Must be copied before VelocityAngle is overwritten below.
    PrevVelocityAngle = VelocityAngle;
    const glm::vec3 local = glm::inverse(rb->rotation()) * v;
    const float horizontal2 = local.x * local.x + local.z * local.z;
    // The threshold is on squared speed, so at or below 0.1 m/s sideways and forward combined the
    // angle reads 0 rather than jittering. Local (1, 0, 1) gives 45 degrees; (0, 0, -5) gives 180,
    // which counts as backward below.
    VelocityAngle = horizontal2 > 0.01f ? glm::degrees(std::atan2(local.x, local.z)) : 0.0f;
    if (CurrentSpeed < 1.0f)
        VehicleDirection = 0;
    else
        VehicleDirection = std::abs(VelocityAngle) < 90.0f ? 1 : -1;
}

void VehicleController::LateUpdate() {
    // The wheel meshes follow their colliders only to be seen.
    if (!gameObject().world().presenting()) return;
    for (const Wheel& w : Wheels) w.UpdateVisual();
}

void VehicleController::ResetVehicle() {
    OnBeforeResetVehicleAction.Raise();
    if (Rigidbody* rb = RB.Get()) {
        rb->SetVelocity(glm::vec3(0.0f));
        rb->SetAngularVelocity(glm::vec3(0.0f));
    }
    Transform& t = transform();
    const glm::vec3 forward = t.forward();
    // Only the heading is taken from the forward vector, so the rotation built from it drops pitch
    // and roll.
    const float yaw = std::atan2(forward.x, forward.z);
    t.SetPositionAndRotation(t.position() + glm::vec3(0, 2, 0), glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
    // Wheel spin is stored apart from the body's velocity; left alone, it would push the stopped
    // car through the tyres.
    for (Wheel& w : Wheels)
        if (w.wheelCollider) w.wheelCollider->ResetState();
    OnAfterResetVehicleAction.Raise();
}

void VehicleController::RestoreVehicle() {
    for (DamageableObject* d : GetComponentsInChildren<DamageableObject>(true)) d->RestoreObject();
}

void VehicleController::Describe(Fields<VehicleController>& f) {
    f("Wheels", &VehicleController::Wheels);
    f("RB", &VehicleController::RB);
    f("COM", &VehicleController::COM);
    f("IsLocalVehicle", &VehicleController::IsLocalVehicle);
}

}  // namespace engine
