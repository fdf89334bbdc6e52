/*
 * Checks the path of a log call from the static onLogCall event through a GlobalDebugger component
 * to the engine log. The fixture captures what the engine log receives, and the tests raise events
 * and compare the captured lines. The component forwards them while its useLog flag is set and
 * must leave the event when it is destroyed.
 */
#include "shell/debug/GlobalDebugger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

struct Line {
    engine::LogLevel level;
    std::string text;
    bool operator==(const Line&) const = default;
};

class GlobalDebuggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The capture holds a pointer to this fixture. TearDown removes it because lines is
        // destroyed before world, and a message logged while the world goes away would otherwise
        // write into a dead vector.
        engine::Log::SetCapture(
            [this](engine::LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); });
        debugger = world.CreateObject("Debugger")->AddComponent<GlobalDebugger>();
        world.Step(1.0f / 60);
    }
    void TearDown() override { engine::Log::SetCapture(nullptr); }

    engine::World world;
    GlobalDebugger* debugger = nullptr;
    std::vector<Line> lines;
};

TEST_F(GlobalDebuggerTest, ForwardsEachTypeAtItsLevelOnlyWhileUseLogIsSet) {
    // Sent as an error, to show that even the highest of the three levels is held back while
    // useLog is off.
    GlobalDebugger::onLogCall().Raise("hidden", ELogType::ErrorLog);
    EXPECT_TRUE(lines.empty());

    debugger->useLog = true;
    GlobalDebugger::onLogCall().Raise("a", ELogType::NormalLog);
    GlobalDebugger::onLogCall().Raise("b", ELogType::WarningLog);
    GlobalDebugger::onLogCall().Raise("c", ELogType::ErrorLog);
    EXPECT_EQ(lines, (std::vector<Line>{{engine::LogLevel::Normal, "a"},
                                        {engine::LogLevel::Warning, "b"},
                                        {engine::LogLevel::Error, "c"}}));
}

TEST_F(GlobalDebuggerTest, StopsListeningWhenDestroyed) {
    debugger->useLog = true;
    engine::Destroy(debugger);
    // Destruction is complete only after a frame, so the listener check has to come after this
    // Step.
    world.Step(1.0f / 60);
    EXPECT_FALSE(GlobalDebugger::onLogCall().HasListeners());
    GlobalDebugger::onLogCall().Raise("gone", ELogType::NormalLog);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
