#include "vehicle/ScriptedDrive.h"

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"

void ScriptedDrive::SpawnPose(engine::World& world, glm::vec3& position, glm::quat& rotation) {
    position = glm::vec3(0.0f);
    rotation = glm::quat(1, 0, 0, 0);
    if (engine::GameObject* spawn = world.FindWithTag("SpawnPoint")) {
        position = spawn->transform().position();
        // Only the heading counts: vehicles always start upright.
        const glm::vec3 f = spawn->transform().forward();
        rotation = glm::angleAxis(std::atan2(f.x, f.z), glm::vec3(0, 1, 0));
    }
}

CarController* ScriptedDrive::Spawn(engine::World& world, const std::string& prefab, InputScript script,
                                    std::string& error) {
    glm::vec3 pos;
    glm::quat rot;
    SpawnPose(world, pos, rot);
    engine::GameObject* g = engine::Content::Instantiate(prefab, pos, rot);
    if (!g) {
        error = "vehicle prefab '" + prefab + "' could not be built (see the log)";
        return nullptr;
    }
    CarController* car = g->GetComponent<CarController>();
    if (!car) {
        error = "prefab '" + prefab + "' has no CarController on its root";
        engine::Destroy(g);
        return nullptr;
    }
    g->AddComponent<ScriptedCarControl>()->Bind(*car, std::move(script));
    return car;
}
