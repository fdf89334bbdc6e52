#pragma once
// A headless world for the dashboard tests: the settings and stored data in a fresh in-memory
// store, the static hubs cleared, and a "car" whose telemetry (PlayerGameManager) reads a fake
// vehicle whose speed, revs and unit the test sets.
#include <gtest/gtest.h>

#include "core/GameEvent.h"
#include "core/GameManager.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "core/IVehicleTelemetry.h"
#include "engine/core/Content.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rules/PlayerGameManager.h"
#include "shell/settings/GameSetting.h"

namespace dashboard_test {

using engine::Json;

struct FakeVehicle : engine::Component, IVehicleTelemetry {
    float speed = 0.0f;  // m/s, signed
    float rpm = 0.0f;
    EnumMeasurementSystem unit = EnumMeasurementSystem::KM;
    float GetCurrentSpeed() const override { return speed; }
    EnumMeasurementSystem GetMeasurementSystem() const override { return unit; }
    float GetCurrentBrake() const override { return 0.0f; }
    int GetCurrentGear() const override { return 1; }
    float GetEngineRPM() const override { return rpm; }
    float GetMaxRPM() const override { return 7000.0f; }
};

// Cleared before the world exists and again after it is gone.
struct FreshStatics {
    FreshStatics() { Reset(); }
    ~FreshStatics() { Reset(); }
    static void Reset() {
        engine::PlayerPrefs::Close();
        GameSetting::Reset();
    }
};

class DashboardWorld : public ::testing::Test {
protected:
    DashboardWorld() {
        car = world.CreateObject("Car");
        vehicle = car->AddComponent<FakeVehicle>();
        telemetry = car->AddComponent<Script::TrafficRuleSystem::PlayerGameManager>();
        telemetry->carController.Bind(vehicle);
    }

    // Builds content objects (references between them by id) with a scene's wiring order.
    void Build(const Json& objects) {
        engine::LoadContext ctx("dashboard test");
        world.BeginBatch();
        const bool built = engine::Content::BuildObjects(objects, world, world.activeScene(), ctx);
        world.EndBatch();
        ASSERT_TRUE(built) << (ctx.errors().empty() ? "" : ctx.errors().front());
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60.0f);
    }

    FreshStatics statics;  // first: outlives the world, whose components listen to the settings
    engine::World world;
    engine::GameObject* car = nullptr;
    FakeVehicle* vehicle = nullptr;
    Script::TrafficRuleSystem::PlayerGameManager* telemetry = nullptr;
};

}  // namespace dashboard_test
