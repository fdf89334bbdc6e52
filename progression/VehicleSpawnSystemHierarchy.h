#pragma once
// VehicleSpawnSystemHierarchy: builds the player's vehicle while the game scene is being created,
// before any component's first frame: the spawn point is chosen, then the selected vehicle is
// built there. Components that look for the player's car on their first frame therefore find it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "progression/VehicleSpawnPointManager.h"
#include "progression/VehicleSpawner.h"

namespace Script::LicenseLevel {

class VehicleSpawnSystemHierarchy : public engine::Component {
public:
    engine::Ref<VehicleSpawner> vehicleSpawner;
    engine::Ref<VehicleSpawnPointManager> vehicleSpawnPointManager;

    void Awake() override;

    static void Describe(engine::Fields<VehicleSpawnSystemHierarchy>& f);
};

}  // namespace Script::LicenseLevel
