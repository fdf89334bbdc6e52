#pragma once
// The test course with one vehicle prefab on it, driven by a script or by the test itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Content.h"
#include "engine/core/World.h"
#include "vehicle/CarController.h"
#include "vehicle/ScriptedCarControl.h"
#include "vehicle/ScriptedDrive.h"

namespace vehicle_test {

constexpr float kStep = 0.02f;  // one physics step per frame

struct Course {
    std::unique_ptr<engine::World> world;
    CarController* car = nullptr;
    ScriptedCarControl* input = nullptr;

    // Loads the course and spawns `prefab` with `script` (JSON text); fails the test on errors.
    void Load(const std::string& prefab, const std::string& script = "[]") {
        world = std::make_unique<engine::World>();
        ASSERT_TRUE(engine::Content::Install(*world, ZEN_CONTENT_DIR));
        ASSERT_TRUE(world->LoadSceneNow("TestCourse"));
        std::string error;
        auto parsed = InputScript::Parse(nlohmann::json::parse(script), error);
        ASSERT_TRUE(parsed) << error;
        car = ScriptedDrive::Spawn(*world, prefab, std::move(*parsed), error);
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
