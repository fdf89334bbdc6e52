/*
 * Polls for an active vehicle tagged Player, takes the first one found and hands it to the unbound
 * player components in one pass.
 */
#include "controls/PlayerSeat.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "vehicle/CarController.h"
#include "vehicle/InitializePlayer.h"

engine::VehicleController* PlayerSeat::FindPlayerVehicle() const {
    for (engine::GameObject* g : gameObject().world().FindGameObjectsWithTag("Player"))
        if (auto* v = g->GetComponent<engine::VehicleController>(); v && v->isActiveAndEnabled()) return v;
    return nullptr;
}

void PlayerSeat::Update() {
    if (seated_ || !carGate_.Due(gameObject().world().typeGeneration<engine::VehicleController>())) return;
    engine::VehicleController* vehicle = FindPlayerVehicle();
    if (!vehicle) return;
    // Set before the command source check, so a car that drives itself also ends the search and is
    // logged once.
    seated_ = vehicle;
    if (const auto* car = dynamic_cast<CarController*>(vehicle); car && car->CarControl()) {
        engine::Log::Info("'{}' is driven by its own command source; the player's controls stay unbound", vehicle->name());
        return;
    }
    int bound = 0;
    for (InitializePlayer* player : gameObject().world().FindObjectsOfType<InitializePlayer>(true)) {
        // Both conditions are needed: a component that was initialized but no longer has a vehicle
        // is bound again.
        if (player->IsBeingDestroyed() || (player->IsInitialized() && player->Vehicle())) continue;
        // A failed Initialize isn't counted, nor retried while this vehicle stays seated.
        if (player->Initialize(vehicle)) ++bound;
    }
    engine::Log::Info("Driving '{}' ({} player component{} bound)", vehicle->name(), bound, bound == 1 ? "" : "s");
}

ZEN_COMPONENT(PlayerSeat);
