/*
 * The level-complete event snaps this object to the car's position and heading, and LateUpdate
 * then copies the position until the reset clears following_. Cameras parented here keep their
 * authored offsets throughout.
 */
#include "camera/LevelEndCameraAnchor.h"

#include <cmath>

#include "camera/CameraController.h"
#include "core/GameEvent.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/vehiclekit/VehicleController.h"

namespace camera {

void LevelEndCameraAnchor::Start() {
    completeLink_ = GlobalTrafficRuleEventHandler::SubscribeFor(
        *this, &GlobalTrafficRuleEventHandler::onLevelCompleteInstant,
        [this](EGameState state) { HandleLevelComplete(state); });
    resetLink_ = GameEvent::SubscribeToReset(*this, [this] { ResetOperator(); });
}

void LevelEndCameraAnchor::OnDestroy() {
    completeLink_.Reset();
    resetLink_.Reset();
}

// Looked up on each call, so a car that was built or replaced after Start is still found.
engine::VehicleController* LevelEndCameraAnchor::Car() const {
    if (CameraController* cam = cameraController.Get())
        if (engine::VehicleController* v = cam->Vehicle()) return v;
    return CameraController::FindPlayerVehicle(gameObject().world());
}

void LevelEndCameraAnchor::HandleLevelComplete(EGameState /*state*/) {
    engine::VehicleController* car = Car();
    // Returning here leaves following_ unset, so the cameras stay where they were authored.
    if (!car) {
        engine::Log::Warning("LevelEndCameraAnchor on '{}': there is no car to show at the level end", name());
        return;
    }
    const engine::Transform& t = car->transform();
    const glm::vec3 forward = t.forward();
    // Keeps only the heading, so a car on a slope or its roof does not tilt the cameras. A forward
    // of (1, 0, 0) gives 90 degrees, which turns +Z onto +X.
    const float yaw = std::atan2(forward.x, forward.z);
    transform().SetPositionAndRotation(t.position(), glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
    following_ = true;
}

void LevelEndCameraAnchor::ResetOperator() { following_ = false; }

void LevelEndCameraAnchor::LateUpdate() {
    if (!following_) return;
    // The rotation stays as it was at the level end, so a spinning car does not swing the view.
    if (engine::VehicleController* car = Car()) transform().SetPosition(car->transform().position());
}

void LevelEndCameraAnchor::Describe(engine::Fields<LevelEndCameraAnchor>& f) {
    f("cameraController", &LevelEndCameraAnchor::cameraController);
}

ZEN_COMPONENT(LevelEndCameraAnchor);

}  // namespace camera
