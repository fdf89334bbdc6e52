/*
 * Picks a vehicle prefab, builds it at a given point and keeps a reference to the result.
 * SetSelectedVehicle refreshes selectedVehicleItem and then hands over to SpawnSelectedVehicle,
 * which builds whatever that field holds at the time.
 */
#include "progression/VehicleSpawner.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "progression/ISelectedVehicleSource.h"

namespace Script::LicenseLevel {

void VehicleSpawner::SetSelectedVehicle(engine::GameObject* point) {
    // Cleared first so that a choice from an earlier call cannot survive when no garage is found;
    // empty then means that defaultVehicle is taken.
    selectedVehicleItem.clear();
    if (const ISelectedVehicleSource* garage = engine::FindObjectOfType<ISelectedVehicleSource>(true))
        selectedVehicleItem = garage->SelectedVehiclePrefab();
    if (selectedVehicleItem.empty()) selectedVehicleItem = defaultVehicle;
    SpawnSelectedVehicle(point);
}

void VehicleSpawner::SpawnSelectedVehicle(engine::GameObject* point) {
    if (!point) {
        engine::Log::Error(
            "VehicleSpawner on '{}': there is no spawn point for this level, so no vehicle is built; give "
            "the "
            "level a VehicleSpawnPoint with its levelIndex as id, or the spawn point manager a "
            "selectedSpawnPoint",
            name());
        return;
    }
    // Holds when neither the garage nor defaultVehicle gave a name, or when this method is called
    // before a selection was taken.
    if (selectedVehicleItem.empty()) {
        engine::Log::Error("VehicleSpawner on '{}': no vehicle is selected and defaultVehicle is empty",
                           name());
        return;
    }
    const engine::Transform& at = point->transform();
    engine::GameObject* vehicle =
        engine::Content::Instantiate(selectedVehicleItem, at.position(), at.rotation());
    if (!vehicle) {
        engine::Log::Error("VehicleSpawner on '{}': vehicle prefab '{}' could not be built (see above)",
                           name(), selectedVehicleItem);
        return;
    }
    // Set only after a successful build, so after a failed call the reference still holds what it
    // held before.
    instantiatedSelectedVehicle = vehicle;
}

void VehicleSpawner::Describe(engine::Fields<VehicleSpawner>& f) {
    f("defaultVehicle", &VehicleSpawner::defaultVehicle);
}

ZEN_COMPONENT(VehicleSpawner);

}  // namespace Script::LicenseLevel
