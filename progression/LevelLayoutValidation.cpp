/*
 * Builds the game scene in a world of its own and compares it with every level of every state,
 * adding one readable line to the problem list for each mismatch. The check registers itself with
 * the content validation at program start. Check first collects the groups, spawn points and
 * managers once, then walks the states from LevelCatalogue, so a single run reports all the gaps
 * it finds and does not stop at the first.
 */
#include "progression/LevelLayoutValidation.h"

#include "engine/core/Content.h"
#include "engine/core/World.h"
#include "progression/LevelCatalogue.h"
#include "progression/LevelGroupController.h"
#include "progression/LevelUnlockManager.h"
#include "progression/VehicleSpawnPoint.h"
#include "progression/VehicleSpawnPointManager.h"
#include "rules/ParkingHolder.h"
#include "shell/util/KelmoConstants.h"

namespace Script::LicenseLevel {

namespace {

bool HasParkingGroup(const LevelGroupController& group) {
    // The true includes inactive objects, which matters because layouts are authored inactive. One
    // non-empty entry in any holder is enough.
    for (const auto* holder : group.GetComponentsInChildren<TrafficRuleSystem::ParkingHolder>(true))
        for (const auto& g : holder->myParking)
            if (g) return true;
    return false;
}

}  // namespace

bool LevelLayoutValidation::BuildGameScene(engine::World& world) {
    // Suppressed before anything is built, so that no component starts running while the scene is
    // put together.
    const std::string scene = KelmoConstants::SceneNames::GameScene;
    // The scene file's own problems are reported with the other scenes; only its layouts here.
    world.SetLifecycleSuppressed(true);
    engine::LoadContext quiet("scenes/" + scene + ".json");
    world.BeginBatch();
    engine::Content::BuildScene(scene, world, world.activeScene(), quiet);
    world.EndBatch();
    // An empty world is taken to mean that there is no game scene.
    return world.ObjectCount() != 0;
}

void LevelLayoutValidation::Check(const std::string& /*contentRoot*/, std::vector<std::string>& problems) {
    const std::string where = "scenes/" + std::string(KelmoConstants::SceneNames::GameScene) + ".json: ";
    engine::World world;
    if (!BuildGameScene(world)) return;  // this content has no game scene

    const auto groups = world.FindObjectsOfType<LevelGroupController>(true);
    const auto points = world.FindObjectsOfType<VehicleSpawnPoint>(true);
    // A single manager with an authored selectedSpawnPoint satisfies the spawn check for all
    // levels.
    bool authoredPoint = false;
    for (const auto* manager : world.FindObjectsOfType<VehicleSpawnPointManager>(true))
        authoredPoint = authoredPoint || static_cast<bool>(manager->selectedSpawnPoint);
    const LevelUnlockManager* unlock = world.FindObjectOfType<LevelUnlockManager>(true);
    // Reported once here; the position test below is then skipped for every state.
    if (!unlock) problems.push_back(where + "there is no LevelUnlockManager, so no level can be chosen");

    for (const auto& state : LevelCatalogue::States()) {
        // A state with id 2 must be the record at levelInfos[2]. A negative id would turn into a
        // huge position in this cast, so the sign is tested separately below.
        const auto position = static_cast<std::size_t>(state->id);
        if (unlock && (state->id < 0 || position >= unlock->levelInfos.size() ||
                       unlock->levelInfos[position].Get() != state.get()))
            problems.push_back(where + "the LevelUnlockManager does not list state '" + state->stateName +
                               "' at position " + std::to_string(state->id) + " (its id)");
        for (const auto& level : state->levelInfos) {
            if (!level) continue;
            const std::string which = "level '" + level->levelName + "' of state '" + state->stateName +
                                      "' (levelIndex " + std::to_string(level->levelIndex) + ")";
            const LevelGroupController* group = nullptr;
            // Once group is set nothing replaces it, so the first group found with the number is
            // the one whose parking is examined.
            for (const auto* g : groups)
                if (!group && g->MyLevelIndex() == level->levelIndex) group = g;
            if (!group) {
                problems.push_back(where + which +
                                   " has no level group: no LevelGroupController has myLevelIndex " +
                                   std::to_string(level->levelIndex));
                // The parking check below dereferences group, so a level without one ends here,
                // and its spawn point is not examined either.
                continue;
            }
            bool spawn = authoredPoint;
            // Both conditions must hold on the same point: for levelIndex 7, a point with id 7 but
            // another tag does not count.
            for (const auto* p : points)
                spawn = spawn || (p->id == level->levelIndex && p->CompareTag("SpawnPoint"));
            if (!spawn)
                problems.push_back(where + which +
                                   " has no spawn point: give it a VehicleSpawnPoint with spawnId " +
                                   std::to_string(level->levelIndex) + " on an object tagged \"SpawnPoint\"");
            if (!level->isTutorialLevel && !HasParkingGroup(*group))
                problems.push_back(where + which + ": its layout '" + group->name() +
                                   "' has no ParkingHolder with a parking group, so it can never be passed");
        }
    }
}

namespace {
// Initialising this constant runs the lambda, so the check is added without a call from elsewhere.
const bool registered = [] {
    engine::Content::AddValidationCheck(&LevelLayoutValidation::Check);
    return true;
}();
}  // namespace

}  // namespace Script::LicenseLevel
