#include "progression/VehicleSpawnPoint.h"

#include "engine/core/ComponentRegistry.h"

namespace Script::LicenseLevel {

void VehicleSpawnPoint::Describe(engine::Fields<VehicleSpawnPoint>& f) {
    // "id" names the component itself in content, so the level index is authored as "spawnId".
    f("spawnId", &VehicleSpawnPoint::id);
}

ZEN_COMPONENT(VehicleSpawnPoint);

}  // namespace Script::LicenseLevel
