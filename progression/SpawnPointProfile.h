#pragma once
// SpawnPointProfile: one authored spawn place of LevelPlayerSpawnPointHandler.

#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace Script::LicenseLevel {

struct SpawnPointProfile {
    engine::Ref<engine::GameObject> spawnPoint;
    int spawnPointID = 0;

    static void Describe(engine::Fields<SpawnPointProfile>& f);
};

}  // namespace Script::LicenseLevel
