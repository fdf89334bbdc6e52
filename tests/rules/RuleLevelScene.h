#pragma once
// A level scene for the rule-zone, trigger and route tests: the level's services (rule-event
// hub, outcome events, course events, violation flag) on one object, and the player's car — the
// telemetry rig on a kinematic rigid body with a box collider tagged "Player" — that the test
// places from code. Frames are 1/60 s; a placement is seen by the physics within two frames.
//
// RecordRoad() writes every rule notice and outcome event, in the order they arrive, with the
// violation flag and the level's game state as they stood at that moment.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameEvent.h"
#include "core/GamePlayManager.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "core/GlobalVariable.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "rules/Rules.h"
#include "tests/core/LevelServicesRig.h"
#include "tests/engine/prefs/LogLines.h"
#include "tests/rules/TelemetryFakes.h"

namespace rule_zone_test {

constexpr float kFrame = 1.0f / 60;

// A rule whose verdict the test sets, counting how often it is tested.
struct ScriptedRule : Script::TrafficRuleSystem::Rules {
    bool kept = true;
    mutable int evaluations = 0;
    bool EvaluateRules(const Script::TrafficRuleSystem::PlayerGameManager&) const override {
        ++evaluations;
        return kept;
    }
};

class RuleLevelScene : public ::testing::Test, protected LevelServicesRig {
protected:
    RuleLevelScene() : rig(world) {
        CreateLevelServices(world);

        car = &rig.manager->gameObject();
        car->SetTag("Player");
        car->transform().SetPosition(kParked);
        auto* body = car->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        car->AddComponent<engine::BoxCollider>()->SetSize({1.8f, 1.4f, 4.0f});
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60.0))); }

    // Puts the car at `p` and runs two frames, so that at least one physics step has seen it there.
    void PlaceCar(const glm::vec3& p) {
        car->transform().SetPosition(p);
        Frames(2);
    }
    void ParkCarAway() { PlaceCar(kParked); }

    // A trigger volume of `size` around `pos` (world position, also under a parent).
    engine::GameObject* Volume(const std::string& name, const glm::vec3& pos,
                               engine::GameObject* parent = nullptr, const glm::vec3& size = {4, 4, 4}) {
        engine::GameObject* g = world.CreateObject(name);
        if (parent) g->transform().SetParent(&parent->transform(), false);
        g->transform().SetPosition(pos);
        auto* box = g->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return g;
    }

    void SetSpeed(float kmh) { rig.controller->SetSpeedPerHour(kmh); }

    void RecordRoad() {
        hub->OnTrafficRule().AddListener([this](const std::string& text, ETrafficRuleState s) {
            Note(fmt::format("{} '{}'",
                             s == ETrafficRuleState::TrafficRuleFailed ? "failure notice" : "info notice",
                             text));
        });
        outcome->onLevelCompleteInstant.Add(
            [this](EGameState s) { Note(fmt::format("instant {}", static_cast<int>(s))); });
        outcome->onLevelFailedEvent.Add(
            [this](const std::string& text) { Note(fmt::format("failed '{}'", text)); });
        outcome->onLevelFinish.Add(
            [this](EGameState s) { Note(fmt::format("finish {}", static_cast<int>(s))); });
    }
    // Adds `what` to the road with the flag and the game state at this moment.
    void Note(const std::string& what) {
        road.push_back(
            fmt::format("{} [flag {}, {}]", what, flag->HasViolatedARule() ? 1 : 0,
                        outcome->gamePlayData.GameState == EGameState::LevelFailed ? "failed" : "neutral"));
    }
    // The road without the flag and state annotations.
    std::vector<std::string> Plain() const {
        std::vector<std::string> out;
        for (const std::string& r : road) out.push_back(r.substr(0, r.find(" [")));
        return out;
    }
    int CountOnRoad(std::string_view prefix) const {
        int n = 0;
        for (const std::string& r : road) n += r.rfind(prefix, 0) == 0;
        return n;
    }
    bool Logged(std::string_view text) const {
        for (const auto& l : logLines.All())
            if (l.text == text) return true;
        return false;
    }

    static constexpr glm::vec3 kParked{0, 0, -200};

    LogLines logLines;  // outlives the world, which may log while it goes
    engine::World world;
    rules_test::Rig rig;
    engine::GameObject* car = nullptr;
    std::vector<std::string> road;
};

}  // namespace rule_zone_test
