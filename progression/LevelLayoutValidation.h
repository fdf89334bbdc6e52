#pragma once
// LevelLayoutValidation: the content checks of the game scene's level layouts, run by `zentaro
// validate`. Every licence level is built from the game scene ("gameScene"), so for every level of
// every state the scene must hold what loading it needs:
//   - a level group (LevelGroupController) whose number is the level's levelIndex;
//   - a spawn point for it (a VehicleSpawnPoint with that index on an object tagged
//     "SpawnPoint", or a spawn point manager with an authored selectedSpawnPoint);
//   - unless it is a tutorial level, a parking holder with a parking group in that layout, since
//     parking is the only way to pass it;
// and the scene's LevelUnlockManager must list every state at the position of its id. Content
// without a game scene is not checked.

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace Script::LicenseLevel {

class LevelLayoutValidation {
public:
    static void Check(const std::string& contentRoot, std::vector<std::string>& problems);
    // Builds the game scene into `world` for checking (no lifecycle runs; the scene file's own
    // problems are left to the scene checks). False when the content has no game scene.
    static bool BuildGameScene(engine::World& world);
};

}  // namespace Script::LicenseLevel
