#pragma once
// PlayerSeat: puts the player in the driving seat of the level's vehicle. The level builds the
// player's vehicle (tagged "Player") when it starts, after the scene's objects exist, so the
// player's components (every InitializePlayer: the driver's input, the camera, ...) cannot name
// it in content. Until a vehicle is seated, each frame the seat looks for one and binds every
// player component that is not bound to a vehicle (inactive ones too: an unbound player
// component switches its own object off). A reloaded level builds a new vehicle, and the seat
// binds to that one.
//
// A vehicle that already has a command source (a scripted or demonstration drive) is left to
// it: nothing is bound, so no driver input takes over its pedals or its gear.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SearchGate.h"
#include "engine/vehiclekit/VehicleController.h"

class PlayerSeat : public engine::Component {
public:
    engine::VehicleController* SeatedVehicle() const { return seated_.Get(); }

    void Update() override;

    static void Describe(engine::Fields<PlayerSeat>&) {}

private:
    engine::VehicleController* FindPlayerVehicle() const;

    engine::Ref<engine::VehicleController> seated_;
    engine::SearchGate carGate_;  // looks for the player's car again only after a vehicle came or changed
};
