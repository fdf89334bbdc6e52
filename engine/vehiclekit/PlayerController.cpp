/*
 * Links the player to one vehicle at a time, keeping that vehicle's IsPlayerVehicle flag in step
 * with the link and raising enter and exit events.
 */
#include "engine/vehiclekit/PlayerController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/vehiclekit/VehicleController.h"

namespace engine {

PlayerController& PlayerController::GetOrCreate(World& world) {
    if (auto* p = world.FindObjectOfType<PlayerController>(true)) return *p;
    return *world.CreateObject("PlayerController")->AddComponent<PlayerController>();
}

void PlayerController::EnterInCar(VehicleController& vehicle, bool canExit) {
    // Entering the same car again only updates the exit permission; no events are raised.
    if (vehicle_.Get() == &vehicle) {
        CanExit = canExit;
        return;
    }
    if (VehicleController* old = vehicle_.Get()) {
        old->IsPlayerVehicle = false;
        OnExitCarAction.Raise(*old);
    }
    vehicle_ = &vehicle;
    CanExit = canExit;
    vehicle.IsPlayerVehicle = true;
    OnEnterCarAction.Raise(vehicle);
}

bool PlayerController::ExitFromCar() {
    VehicleController* v = vehicle_.Get();
    if (!v) return true;
    if (!CanExit) return false;
    v->IsPlayerVehicle = false;
    // Cleared before the event, so listeners find Vehicle() already null; v still names the car
    // left.
    vehicle_ = nullptr;
    OnExitCarAction.Raise(*v);
    return true;
}

ZEN_COMPONENT(PlayerController);

}  // namespace engine
