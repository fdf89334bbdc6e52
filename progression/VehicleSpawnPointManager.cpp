/*
 * Picks the start place of the player's vehicle by matching spawn points against the played level.
 * InitializeSpawnPoint fills the list and then has GetSpawnPoint choose from it. The editor tools
 * work on separate lists and leave that choice alone.
 */
#include "progression/VehicleSpawnPointManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "progression/LevelSetter.h"

namespace Script::LicenseLevel {

namespace {
constexpr const char* kSpawnPointTag = "SpawnPoint";
}

void VehicleSpawnPointManager::InitializeSpawnPoint() {
    // A list filled by an earlier call also stops here, so a repeated call neither collects points
    // twice nor changes the selection.
    if (!spawnPoints.empty()) return;
    // Both the component and the tag are required; a point without the tag is passed over.
    for (VehicleSpawnPoint* point : engine::FindObjectsOfType<VehicleSpawnPoint>(true))
        if (point->CompareTag(kSpawnPointTag)) spawnPoints.emplace_back(point);
    GetSpawnPoint();
}

void VehicleSpawnPointManager::GetSpawnPoint() {
    const auto level = LevelSetter::Playing().level;
    if (!level) {
        engine::Log::Warning(
            "VehicleSpawnPointManager on '{}': no level is selected, so the authored spawn point is used",
            name());
        return;
    }
    for (const engine::Ref<VehicleSpawnPoint>& ref : spawnPoints) {
        // The first match wins when two points share an id. The id defaults to 0, so a point left
        // unset serves levelIndex 0.
        if (VehicleSpawnPoint* point = ref.Get(); point && point->id == level->levelIndex) {
            selectedSpawnPoint = &point->gameObject();
            return;
        }
    }
}

// Each call adds further copies without removing earlier ones; ClearSpawn takes away the copies of
// all calls together.
void VehicleSpawnPointManager::EditorSpawn() {
    for (const engine::Ref<engine::GameObject>& ref : editorSpawnPoints) {
        engine::GameObject* point = ref.Get();
        if (!point) continue;
        // Local position zero and no turn of its own: the copy stands on the point, turned like it.
        if (engine::GameObject* copy = engine::Content::Instantiate(
                VehicleDummyToSpawn, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), &point->transform()))
            spawnedVehicles.emplace_back(copy);
    }
}

void VehicleSpawnPointManager::ClearSpawn() {
    for (const engine::Ref<engine::GameObject>& ref : spawnedVehicles) engine::Destroy(ref.Get());
    // Emptied so that a second ClearSpawn does not go over destroyed copies.
    spawnedVehicles.clear();
}

void VehicleSpawnPointManager::Describe(engine::Fields<VehicleSpawnPointManager>& f) {
    f("spawnPoints", &VehicleSpawnPointManager::spawnPoints);
    f("selectedSpawnPoint", &VehicleSpawnPointManager::selectedSpawnPoint);
    f("VehicleDummyToSpawn", &VehicleSpawnPointManager::VehicleDummyToSpawn);
    f("editorSpawnPoints", &VehicleSpawnPointManager::editorSpawnPoints);
}

ZEN_COMPONENT(VehicleSpawnPointManager);

}  // namespace Script::LicenseLevel
