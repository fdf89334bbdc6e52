/*
 * Drives a timetable component through an engine world at 60 frames per second and checks in which
 * frame each timed call fires. Every callback logs its name with the world's frame number, so one
 * list of strings proves both order and timing. The entries have to be in place before the object
 * becomes active, which is why the fixture fills the table while the object is inactive.
 */
#include "shell/timing/CallFunctionAfterTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class CallFunctionAfterTimeTest : public ::testing::Test {
protected:
    // Adds entries in the given (unsorted) order; each records its name and frame.
    void Build(const std::vector<std::pair<float, std::string>>& entries, bool autoStart = true) {
        engine::GameObject* g = world.CreateObject("Timetable");
        g->SetActive(false);
        table = g->AddComponent<CallFunctionAfterTime>();
        table->autoStart = autoStart;
        for (const auto& [time, name] : entries) {
            CallFunctionAfterTime::TimedCall call;
            call.callTime = time;
            call.functionToCall.AddListener([this, name = name] {
                calls.push_back(name + "@" + std::to_string(world.frameCount()));
            });
            table->calls.push_back(std::move(call));
        }
        g->SetActive(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }

    engine::World world;
    CallFunctionAfterTime* table = nullptr;
    std::vector<std::string> calls;
};

TEST_F(CallFunctionAfterTimeTest, CallsInTimeOrderAtMostOnePerFrame) {
    Build({{0.5f, "late"}, {0.0f, "a"}, {0.0f, "b"}, {0.1f, "c"}});
    Frames(40);
    // "a" and "b" are both due in frame 1, so "b" waits a frame; equal times keep their order.
    EXPECT_EQ(calls, (std::vector<std::string>{"a@1", "b@2", "c@6", "late@30"}));
    // Fired entries leave the table, so an empty list means that nothing is left to fire.
    EXPECT_TRUE(table->calls.empty());
}

TEST_F(CallFunctionAfterTimeTest, WaitsForStartExecutingWhenNotStartedAutomatically) {
    Build({{0.1f, "x"}}, false);
    Frames(30);
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(table->ElapsedTime(), 0.0f);
    table->StartExecuting();
    // Time before StartExecuting does not count: 30 idle frames plus 6 frames for 0.1 s give frame
    // 36.
    Frames(6);
    EXPECT_EQ(calls, std::vector<std::string>{"x@36"});
}

}  // namespace
