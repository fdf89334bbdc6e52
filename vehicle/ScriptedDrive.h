#pragma once
// ScriptedDrive: puts a vehicle prefab at the scene's spawn point (the first object tagged
// "SpawnPoint", else the origin) and drives it from an input script. Used by the headless sim
// and by the behaviour tests.
#include <string>

#include "engine/core/World.h"
#include "vehicle/CarController.h"
#include "vehicle/InputScript.h"
#include "vehicle/ScriptedCarControl.h"

class ScriptedDrive {
public:
    // Null (with the reason in `error`) when the prefab is missing or has no CarController.
    static CarController* Spawn(engine::World& world, const std::string& prefab, InputScript script,
                                std::string& error);
    // The spawn pose of the loaded scenes.
    static void SpawnPose(engine::World& world, glm::vec3& position, glm::quat& rotation);
};
