#pragma once
// LevelDrive: plays one level of the game scene in process, the way the level screen starts it —
// the state and level selected, the game scene loaded (its level setter builds the chosen layout,
// its spawner the car) — and drives it with the level's demo route (the Autopilot) or with a
// test's own command source, until the level passes, fails or time runs out.
//
// The car is the spawner's default vehicle prefab as the content has it, with its own rule kit
// (telemetry facade, obstacle and steering sensors, parking corner sensors).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/GamePlayManager.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "engine/core/Content.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progression/LevelCatalogue.h"
#include "progression/VehicleSpawner.h"
#include "rules/TrafficLightVisualController.h"
#include "shell/save/SaveKeys.h"
#include "vehicle/Autopilot.h"
#include "vehicle/CarController.h"

namespace city_test {

namespace fs = std::filesystem;

struct LevelResult {
    std::string outcome = "timeout";  // "success", "failed" or "timeout"
    std::string violation;
    int stars = 0;
    float time = 0.0f;      // the finishing time the result screen shows
    double seconds = 0.0;   // simulated
    std::vector<std::string> notices;  // every rule notice, in order, "<text>" or "FAILED <text>"
};

class LevelDrive {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr std::uint32_t kLightSeed = 20240611u;

    LevelDrive() {
        data_ = fs::temp_directory_path() /
                ("zentaro-city-data-" + std::to_string(::getpid()) + "-" + std::to_string(++runs_));
        fs::remove_all(data_);
        engine::PlayerPrefs::Open(data_);
    }
    ~LevelDrive() {
        world.reset();
        engine::PlayerPrefs::Close();
        fs::remove_all(data_);
    }

    // Loads the game scene with `level` of Delhi selected; the car is built by the scene.
    void Load(const std::string& level) {
        world = std::make_unique<engine::World>();
        ASSERT_TRUE(engine::Content::Install(*world, ZEN_CONTENT_DIR));
        auto state = Script::LicenseLevel::LevelCatalogue::FindState("Delhi");
        ASSERT_NE(state, nullptr);
        auto chosen = Script::LicenseLevel::LevelCatalogue::FindLevel(*state, level);
        ASSERT_TRUE(chosen) << level;
        Script::TrafficRuleSystem::TrafficLightVisualController::SeedRandom(kLightSeed);
        engine::PlayerPrefs::SetInt(SaveKeys::SelectedState, state->id);
        state->SelectCurrentLevel(chosen);
        ASSERT_TRUE(world->LoadSceneNow("gameScene"));
        auto* spawner = world->FindObjectOfType<Script::LicenseLevel::VehicleSpawner>(true);
        ASSERT_NE(spawner, nullptr);
        engine::GameObject* vehicle = spawner->instantiatedSelectedVehicle.Get();
        ASSERT_NE(vehicle, nullptr);
        car = vehicle->GetComponent<CarController>();
        ASSERT_NE(car, nullptr);
        Listen();
    }

    // The level's demo drive, as `zentaro sim --autopilot` adds it.
    void UseAutopilot() {
        Autopilot::SetSignalReader([](const engine::GameObject& light) {
            const auto* c = light.GetComponent<Script::TrafficRuleSystem::TrafficLightVisualController>();
            return c && c->isGreen;
        });
        pilot = car->gameObject().AddComponent<Autopilot>();
    }

    // Steps until the level ends or `maxSeconds` pass; `everyFrame` runs after each frame.
    LevelResult Run(double maxSeconds, const std::function<void()>& everyFrame = {}) {
        const long frames = static_cast<long>(maxSeconds * 60.0);
        for (long i = 0; i < frames && result.outcome == "timeout"; ++i) {
            world->Step(kFrame);
            result.seconds = static_cast<double>(i + 1) / 60.0;
            if (everyFrame) everyFrame();
        }
        if (auto* outcome = GlobalTrafficRuleEventHandler::Instance()) {
            result.stars = outcome->gamePlayData.NumberOfStars;
            result.time = outcome->gamePlayData.TimeTakenToFinish;
        }
        return result;
    }

    std::unique_ptr<engine::World> world;
    // Keep every notice's text in result.notices (off for tests that count the game's own
    // allocations: copying the texts would be the test's).
    bool keepNotices = true;
    CarController* car = nullptr;
    Autopilot* pilot = nullptr;
    LevelResult result;

private:
    void Listen() {
        if (auto* hub = GamePlayManager::Instance())
            hub->OnTrafficRule().AddListener([this](const std::string& text, ETrafficRuleState s) {
                if (!keepNotices) return;
                result.notices.push_back(s == ETrafficRuleState::TrafficRuleFailed ? "FAILED " + text : text);
            });
        auto* outcome = GlobalTrafficRuleEventHandler::Instance();
        ASSERT_NE(outcome, nullptr);
        outcome->onLevelSuccessEvent.Add([this] { result.outcome = "success"; });
        outcome->onLevelFailedEvent.Add([this](const std::string& text) {
            result.outcome = "failed";
            result.violation = text;
        });
    }

    fs::path data_;
    static inline int runs_ = 0;
};

}  // namespace city_test
