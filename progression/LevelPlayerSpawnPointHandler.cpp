/*
 * Exposes the list of spawn places and the current index to content and registers the component;
 * no code here acts on them.
 */
#include "progression/LevelPlayerSpawnPointHandler.h"

#include "engine/core/ComponentRegistry.h"

namespace Script::LicenseLevel {

void LevelPlayerSpawnPointHandler::Describe(engine::Fields<LevelPlayerSpawnPointHandler>& f) {
    f("spawnPoints", &LevelPlayerSpawnPointHandler::spawnPoints);
    f("currentSpawnPointIndex", &LevelPlayerSpawnPointHandler::currentSpawnPointIndex);
}

ZEN_COMPONENT(LevelPlayerSpawnPointHandler);

}  // namespace Script::LicenseLevel
