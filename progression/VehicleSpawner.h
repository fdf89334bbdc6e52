#pragma once
// VehicleSpawner: builds the player's vehicle at the level's spawn point. The vehicle is the one
// selected in the garage (an ISelectedVehicleSource in the loaded scenes); until a vehicle is
// selected there, the authored defaultVehicle is built.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace Script::LicenseLevel {

class VehicleSpawner : public engine::Component {
public:
    // Prefab built when no vehicle is selected in the garage.
    std::string defaultVehicle = "Santro";
    // Prefab of the selected vehicle (taken by SetSelectedVehicle).
    std::string selectedVehicleItem;
    // The vehicle built.
    engine::Ref<engine::GameObject> instantiatedSelectedVehicle;

    // Takes the selected vehicle, then builds it at `point`.
    void SetSelectedVehicle(engine::GameObject* point);
    // Builds selectedVehicleItem at the point's position with the point's rotation. Without a point
    // or with a prefab that cannot be built nothing is built (logged).
    void SpawnSelectedVehicle(engine::GameObject* point);

    static void Describe(engine::Fields<VehicleSpawner>& f);
};

}  // namespace Script::LicenseLevel
