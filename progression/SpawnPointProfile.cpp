/*
 * Binds a spawn place's object and number to the keys they are authored under.
 */
#include "progression/SpawnPointProfile.h"

#include "engine/core/Reflection.h"

void Script::LicenseLevel::SpawnPointProfile::Describe(engine::Fields<SpawnPointProfile>& f) {
    f("spawnPoint", &SpawnPointProfile::spawnPoint);
    f("spawnPointID", &SpawnPointProfile::spawnPointID);
}
