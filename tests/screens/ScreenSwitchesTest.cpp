// The frame-rate and log switches, and the lifecycle events of SimpleEvents.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "shell/debug/DebugManager.h"
#include "shell/timing/FPSLimiter.h"
#include "screens/SimpleEvents.h"
#include "shell/debug/PrintLog.h"

namespace {

// Puts each component in a World and checks its effect from outside: the world's target frame
// rate, the static log switch, and the order in which lifecycle events reach their listeners.
// Where a component acts on creation, its fields or listeners are set inside a batch.
TEST(FPSLimiterTest, KeepsAskingForItsFrameRate) {
    engine::World world;
    auto* limiter = world.CreateObject("Limiter")->AddComponent<FPSLimiter>();
    EXPECT_EQ(limiter->frameRate, 60);
    limiter->frameRate = 30;
    world.Step(1.0f / 60);
    EXPECT_EQ(world.targetFrameRate, 30);
    world.targetFrameRate = 120;  // something else changed it
    world.Step(1.0f / 60);
    EXPECT_EQ(world.targetFrameRate, 30);
}

class DebugManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Switch and level are static, so they would carry over into later tests.
        PrintLog::StartLog();
        engine::Log::SetMinimumLevel(engine::LogLevel::Normal);
    }
};

TEST_F(DebugManagerTest, TurnsTheGameLogOnOrOffWhenCreated) {
    engine::World world;
    world.BeginBatch();  // fields are set before the component is created, as content sets them
    world.CreateObject("Debug")->AddComponent<DebugManager>()->debugMode = false;
    world.EndBatch();
    EXPECT_FALSE(PrintLog::IsLogging());

    world.BeginBatch();
    world.CreateObject("Debug2")->AddComponent<DebugManager>()->debugMode = true;
    world.EndBatch();
    EXPECT_TRUE(PrintLog::IsLogging());
}

TEST(SimpleEventsTest, RaisesEachLifecycleMomentInOrder) {
    engine::World world;
    std::vector<std::string> seen;
    world.BeginBatch();
    engine::GameObject* g = world.CreateObject("Events");
    auto* events = g->AddComponent<SimpleEvents>();
    // Listeners are added inside the batch, since awake and enable are raised on creation. Each
    // lambda owns a copy of its name.
    for (auto [event, name] : {std::pair{&events->awake, "awake"}, std::pair{&events->start, "start"},
                               std::pair{&events->enable, "enable"}, std::pair{&events->disable, "disable"},
                               std::pair{&events->destroyed, "destroyed"}})
        event->AddListener([&seen, name = std::string(name)] { seen.push_back(name); });
    world.EndBatch();
    world.Step(1.0f / 60);
    g->SetActive(false);
    // Switching back on raises enable again but no second start.
    g->SetActive(true);
    // The object is still active here, so its end raises disable before destroyed.
    engine::Destroy(g);
    world.Step(1.0f / 60);
    EXPECT_EQ(seen, (std::vector<std::string>{"awake", "enable", "start", "disable", "enable", "disable", "destroyed"}));
}

}  // namespace
