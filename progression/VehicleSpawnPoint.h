#pragma once
// VehicleSpawnPoint: a place where the player's vehicle may start, on an object tagged
// "SpawnPoint". `id` (authored as "spawnId") is the levelIndex of the level it serves; the vehicle
// starts at the point's position with the point's rotation.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace Script::LicenseLevel {

class VehicleSpawnPoint : public engine::Component {
public:
    int id = 0;

    static void Describe(engine::Fields<VehicleSpawnPoint>& f);
};

}  // namespace Script::LicenseLevel
