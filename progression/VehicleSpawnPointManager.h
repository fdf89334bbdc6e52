#pragma once
// VehicleSpawnPointManager: chooses where the player's vehicle starts. Authored spawnPoints win:
// with any listed, the authored selectedSpawnPoint is used as it is. Otherwise every
// VehicleSpawnPoint on an object tagged "SpawnPoint" is collected (objects inside the inactive
// level layouts too, since a layout is activated only after the vehicle has been built), and the
// first whose id is the played level's levelIndex (LevelSetter::Playing) becomes selectedSpawnPoint; with none
// matching, the authored selectedSpawnPoint stays.
//
// EditorSpawn / ClearSpawn are tools for laying out spawn points: they put a copy of
// VehicleDummyToSpawn on each of editorSpawnPoints and take the copies away again.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "progression/VehicleSpawnPoint.h"

namespace Script::LicenseLevel {

class VehicleSpawnPointManager : public engine::Component {
public:
    std::vector<engine::Ref<VehicleSpawnPoint>> spawnPoints;
    engine::Ref<engine::GameObject> selectedSpawnPoint;
    // Layout tools.
    std::string VehicleDummyToSpawn;
    std::vector<engine::Ref<engine::GameObject>> editorSpawnPoints;
    std::vector<engine::Ref<engine::GameObject>> spawnedVehicles;

    void InitializeSpawnPoint();
    void GetSpawnPoint();
    void EditorSpawn();
    void ClearSpawn();

    static void Describe(engine::Fields<VehicleSpawnPointManager>& f);
};

}  // namespace Script::LicenseLevel
