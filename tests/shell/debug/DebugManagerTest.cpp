// The scene's log switch.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "shell/debug/DebugManager.h"
#include "shell/debug/PrintLog.h"

namespace {

class DebugManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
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

}  // namespace
