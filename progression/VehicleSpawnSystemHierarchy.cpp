/*
 * Connects two components in Awake: the spawn point manager's result is passed to the spawner, and
 * with either reference empty neither is called.
 */
#include "progression/VehicleSpawnSystemHierarchy.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace Script::LicenseLevel {

void VehicleSpawnSystemHierarchy::Awake() {
    VehicleSpawnPointManager* points = vehicleSpawnPointManager.Get();
    VehicleSpawner* spawner = vehicleSpawner.Get();
    if (!points || !spawner) {
        engine::Log::Error(
            "VehicleSpawnSystemHierarchy on '{}' needs both vehicleSpawner and vehicleSpawnPointManager; no "
            "vehicle is built",
            name());
        return;
    }
    // Must run first, because selectedSpawnPoint is read on the next line. If it is still empty
    // then, the spawner gets null, logs that and builds nothing.
    points->InitializeSpawnPoint();
    spawner->SetSelectedVehicle(points->selectedSpawnPoint.Get());
}

void VehicleSpawnSystemHierarchy::Describe(engine::Fields<VehicleSpawnSystemHierarchy>& f) {
    f("vehicleSpawner", &VehicleSpawnSystemHierarchy::vehicleSpawner);
    f("vehicleSpawnPointManager", &VehicleSpawnSystemHierarchy::vehicleSpawnPointManager);
}

ZEN_COMPONENT(VehicleSpawnSystemHierarchy);

}  // namespace Script::LicenseLevel
