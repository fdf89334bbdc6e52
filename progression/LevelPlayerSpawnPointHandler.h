#pragma once
// LevelPlayerSpawnPointHandler: authored spawn places of a level with no behaviour of their own
// (the vehicle is placed by VehicleSpawnPointManager).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "progression/SpawnPointProfile.h"

namespace Script::LicenseLevel {

class LevelPlayerSpawnPointHandler : public engine::Component {
public:
    std::vector<SpawnPointProfile> spawnPoints;
    int currentSpawnPointIndex = 0;

    static void Describe(engine::Fields<LevelPlayerSpawnPointHandler>& f);
};

}  // namespace Script::LicenseLevel
