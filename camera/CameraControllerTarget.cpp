/*
 * Answers the camera's questions about the car: where it is drawn, which point to follow, how
 * large it is, and how it moves and touches the ground. The follow and view code build on these
 * answers. Each query has a fallback for a missing vehicle, so it can be called before there is a
 * car. The seat and the target point are kept between calls, the latter only until the frame or
 * physics step changes.
 */
#include "camera/CameraController.h"

#include "camera/CameraControllerRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/PoseInterpolator.h"
#include "engine/vehiclekit/Trailer.h"
#include "engine/vehiclekit/VehicleController.h"
#include "vehicle/CarController.h"

using camera::rig::kUp;

namespace {

// Depth first, so a match deep under an early child wins over a later direct child. The starting
// transform itself is not tested.
engine::Transform* FindDescendant(engine::Transform& t, const std::string& name) {
    for (engine::Transform* child : t.children()) {
        if (child->gameObject().name() == name) return child;
        if (engine::Transform* deeper = FindDescendant(*child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

// ---- the car ----------------------------------------------------------------------------

engine::Transform* CameraController::FirstPersonPoint() const {
    engine::VehicleController* vehicle = Vehicle();
    if (!vehicle) return nullptr;
    // The search is skipped once the seat is found, but a car without one is searched again on
    // every call.
    if (!firstPersonPoint_) firstPersonPoint_ = FindDescendant(vehicle->transform(), kFirstPersonPointName);
    return firstPersonPoint_.Get();
}

// Adds the trailer's size to the car's own, so a car of 5 and a trailer of 10 count as 15. The
// trailer is measured on each call, so hitching or dropping one shows at the next.
float CameraController::VehicleSize() const {
    if (!Vehicle()) return 0.0f;
    float size = bounds_.Size();
    if (CarController* car = Car())
        if (engine::Trailer* trailer = car->ConnectedTrailer.Get())
            size += camera::VehicleBounds::Of(trailer->gameObject()).Size();
    return size;
}

// Without a vehicle this gives the rig's own pose.
void CameraController::CarPose(glm::vec3& position, glm::quat& rotation) const {
    engine::VehicleController* vehicle = Vehicle();
    if (!vehicle) {
        position = transform().position();
        rotation = transform().rotation();
        return;
    }
    position = vehicle->transform().position();
    rotation = vehicle->transform().rotation();
    // Where the car is drawn this frame, so that the view does not shake against it.
    if (engine::PoseInterpolator* pose = pose_.Get(); pose && pose->isActiveAndEnabled())
        pose->CurrentPose(position, rotation);
}

glm::vec3 CameraController::TargetPoint() {
    // Once per frame; a physics step in between (Start runs before the frame's steps) moves the car.
    const engine::World& world = gameObject().world();
    if (world.frameCount() == targetFrame_ && world.fixedStepCount() == targetFixedStep_) return targetPoint_;
    engine::VehicleController* vehicle = Vehicle();
    if (!vehicle || !(vehicle->RB || vehicle->GetComponent<engine::Rigidbody>())) {
        // With no car body to follow, the target is the rig's own position, so UpdatePosition
        // leaves it in place unless look-ahead applies.
        targetPoint_ = transform().position();
    } else {
        glm::vec3 position;
        glm::quat rotation;
        CarPose(position, rotation);
        const CameraPreset* preset = ActivePreset();
        engine::Transform* seat = FirstPersonPoint();
        if (preset && preset->IsFirstPerson && seat) {
            // The seat is measured relative to the vehicle's transform and then put back on the
            // drawn pose, so it moves with the car as seen on screen.
            const glm::vec3 local = vehicle->transform().InverseTransformPoint(seat->position());
            targetPoint_ = position + rotation * local;
        } else {
            targetPoint_ = position + rotation * bounds_.Centre();
        }
    }
    targetFrame_ = world.frameCount();
    targetFixedStep_ = world.fixedStepCount();
    return targetPoint_;
}

bool CameraController::CarIsGrounded() const {
    engine::VehicleController* vehicle = Vehicle();
    // A vehicle without wheels counts as grounded, since otherwise the view would treat it as
    // flying for good.
    if (!vehicle || vehicle->Wheels.empty()) return true;
    for (const engine::Wheel& w : vehicle->Wheels)
        if (w.IsGrounded()) return true;
    return false;
}

glm::vec3 CameraController::MeanGroundNormal() const {
    glm::vec3 sum(0.0f);
    int n = 0;
    if (engine::VehicleController* vehicle = Vehicle())
        for (const engine::Wheel& w : vehicle->Wheels) {
            engine::WheelHit hit;
            if (w.wheelCollider && w.wheelCollider->GetGroundHit(hit)) {
                sum += hit.normal;
                ++n;
            }
        }
    // No contact, or normals that cancel out, leaves nothing to normalise, so the world's up
    // serves.
    if (n == 0 || glm::dot(sum, sum) < 1e-10f) return kUp;
    return glm::normalize(sum);
}

glm::vec3 CameraController::CarVelocity() const {
    engine::VehicleController* vehicle = Vehicle();
    if (!vehicle) return glm::vec3(0.0f);
    engine::Rigidbody* body = vehicle->RB.Get();
    // Falls back to the component when the controller's own body reference is empty, the same pair
    // TargetPoint tests.
    if (!body) body = vehicle->GetComponent<engine::Rigidbody>();
    return body ? body->velocity() : glm::vec3(0.0f);
}
