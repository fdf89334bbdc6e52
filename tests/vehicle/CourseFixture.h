#pragma once
// The test course with one vehicle prefab on it, driven by a script or by the test itself.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "vehicle/CarController.h"
#include "vehicle/ScriptedCarControl.h"
#include "vehicle/ScriptedDrive.h"

namespace vehicle_test {

constexpr float kStep = 0.02f;  // one physics step per frame

// Installs the content into `world` and loads the test course; fails the test on errors.
inline void LoadCourse(engine::World& world) {
    ASSERT_TRUE(engine::Content::Install(world, ZEN_CONTENT_DIR));
    ASSERT_TRUE(world.LoadSceneNow("TestCourse"));
}

// The test course with `prefab` standing at its start, driven by nobody yet.
inline void SpawnOnCourse(engine::World& world, const std::string& prefab, CarController*& car) {
    ASSERT_NO_FATAL_FAILURE(LoadCourse(world));
    glm::vec3 pos;
    glm::quat rot;
    ScriptedDrive::SpawnPose(world, pos, rot);
    engine::GameObject* g = engine::Content::Instantiate(prefab, pos, rot);
    ASSERT_NE(g, nullptr);
    car = g->GetComponent<CarController>();
    ASSERT_NE(car, nullptr);
}

// An input script from its JSON text; fails the test on errors.
inline void ParseScript(const std::string& text, InputScript& script) {
    std::string error;
    std::optional<InputScript> parsed = InputScript::Parse(nlohmann::json::parse(text), error);
    ASSERT_TRUE(parsed) << error;
    script = std::move(*parsed);
}

struct Course {
    std::unique_ptr<engine::World> world;
    CarController* car = nullptr;
    ScriptedCarControl* input = nullptr;

    // Loads the course and spawns `prefab` with `script` (JSON text); fails the test on errors.
    void Load(const std::string& prefab, const std::string& script = "[]") {
        world = std::make_unique<engine::World>();
        ASSERT_NO_FATAL_FAILURE(LoadCourse(*world));
        InputScript parsed;
        ASSERT_NO_FATAL_FAILURE(ParseScript(script, parsed));
        std::string error;
        car = ScriptedDrive::Spawn(*world, prefab, std::move(parsed), error);
        ASSERT_NE(car, nullptr) << error;
        input = car->GetComponent<ScriptedCarControl>();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world->Step(kStep);
    }
    float Kmh() const { return car->CurrentSpeed * 3.6f; }
    glm::vec3 Position() const { return car->transform().position(); }
};

}  // namespace vehicle_test
