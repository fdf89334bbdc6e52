/*
 * Checks named time-outs that count real time in one-second steps and normally end in one of two
 * callbacks, cancelled or fired. Cancelling or reusing a name takes it from the old wait at once,
 * but that wait notices only at its next step, so it can overlap with its successor for up to a
 * second. Its end must therefore leave the newer one alone. The fixture owns the world through a
 * pointer because one test has to destroy it halfway, and counts frames to find the exact step at
 * which a callback ran.
 */
#include "shell/timing/TaskTimeOut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

using KelmoPlugins::TaskTimeOut;

constexpr int kFramesPerSecond = 60;
constexpr float kFrame = 1.0f / kFramesPerSecond;

class TaskTimeOutTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<engine::World>();
        engine::Log::SetCapture([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    void TearDown() override {
        // Time-outs are called off while the world still exists, and the capture goes last because
        // ending the world can log messages.
        TaskTimeOut::CancelAll();
        world.reset();
        engine::Log::SetCapture(nullptr);
    }

    // Steps whole frames; returns the frame (counted from now) in which `done` became true.
    std::optional<int> StepUntil(const bool& done, int maxFrames) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            world->Step(kFrame);
            // A callback sets the flag during Step, which is why it is taken by reference; an
            // empty result means that it never turned true.
            if (done) return frame;
        }
        return std::nullopt;
    }
    int Count(const std::string& text) const { return static_cast<int>(std::count(lines.begin(), lines.end(), text)); }

    std::unique_ptr<engine::World> world;
    std::vector<std::string> lines;
};

TEST_F(TaskTimeOutTest, FiresAtTheFirstWholeSecondStepThatUsesUpTheTime) {
    struct Case {
        float seconds;
        int expectedFrame;
    };
    // 1.5 s still has 0.5 s left after the first step, so it fires at the second, frame 120; 0.25
    // s is used up at the first, frame 60.
    const Case cases[] = {
        {0.0f, 3 * kFramesPerSecond},   // no time given: three seconds
        {0.25f, 1 * kFramesPerSecond},  // less than a step still waits one whole step
        {1.0f, 1 * kFramesPerSecond},
        {1.5f, 2 * kFramesPerSecond},
        {3.0f, 3 * kFramesPerSecond},
    };
    for (const Case& c : cases) {
        bool fired = false;
        bool cancelled = false;
        ASSERT_TRUE(TaskTimeOut::NewTimeOut("t", c.seconds, [&] { cancelled = true; }, [&] { fired = true; }));
        EXPECT_EQ(StepUntil(fired, 4 * kFramesPerSecond), c.expectedFrame) << c.seconds << " s";
        EXPECT_FALSE(cancelled);
        EXPECT_FALSE(TaskTimeOut::IsRunning("t")) << "a fired time-out forgets its name";
    }
}

TEST_F(TaskTimeOutTest, RunsOnRealTimeEvenWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    bool fired = false;
    TaskTimeOut::NewTimeOut("paused", 1.0f, nullptr, [&] { fired = true; });
    // World steps still advance real time at a zero scale, so frame 60 completes the one-second
    // step.
    EXPECT_EQ(StepUntil(fired, 2 * kFramesPerSecond), kFramesPerSecond);
}

TEST_F(TaskTimeOutTest, SameNameTwiceCancelsTheFirstAndKeepsTheSecond) {
    std::vector<std::string> events;
    TaskTimeOut::NewTimeOut("ad", 3.0f, [&] { events.push_back("first cancelled"); },
                            [&] { events.push_back("first fired"); });
    for (int i = 0; i < kFramesPerSecond / 2; ++i) world->Step(kFrame);
    TaskTimeOut::NewTimeOut("ad", 3.0f, [&] { events.push_back("second cancelled"); },
                            [&] { events.push_back("second fired"); });
    EXPECT_EQ(TaskTimeOut::RunningCount(), 1u);

    // The first notices the cancel at its next one-second step, half a second later.
    for (int i = 0; i < kFramesPerSecond / 2; ++i) world->Step(kFrame);
    EXPECT_EQ(events, std::vector<std::string>{"first cancelled"});
    EXPECT_EQ(Count("TotalTime Cancelled"), 1);
    EXPECT_TRUE(TaskTimeOut::IsRunning("ad")) << "the first one's end must not forget the second";

    // The second began at frame 30, so it is due at frame 210; this loop runs to frame 240.
    for (int i = 0; i < 3 * kFramesPerSecond; ++i) world->Step(kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"first cancelled", "second fired"}));
    EXPECT_FALSE(TaskTimeOut::IsRunning("ad"));
}

TEST_F(TaskTimeOutTest, CancelIsNoticedOnlyAtTheNextStep) {
    bool cancelled = false;
    bool fired = false;
    TaskTimeOut::NewTimeOut("t", 3.0f, [&] { cancelled = true; }, [&] { fired = true; });
    for (int i = 0; i < 10; ++i) world->Step(kFrame);
    TaskTimeOut::Cancel("t");
    EXPECT_FALSE(TaskTimeOut::IsRunning("t"));
    EXPECT_FALSE(cancelled);
    // Ten of the 60 frames of the step have passed, so the notice comes 50 frames later.
    EXPECT_EQ(StepUntil(cancelled, kFramesPerSecond), kFramesPerSecond - 10);
    for (int i = 0; i < 3 * kFramesPerSecond; ++i) world->Step(kFrame);
    EXPECT_FALSE(fired);

    TaskTimeOut::Cancel("never started");  // unknown names are ignored
    EXPECT_EQ(Count("TotalTime Cancelled"), 1);
}

TEST_F(TaskTimeOutTest, CancelAllCallsOffEveryRunningTimeOut) {
    int cancelled = 0;
    int fired = 0;
    for (const char* name : {"a", "b", "c"})
        TaskTimeOut::NewTimeOut(name, 2.0f, [&] { ++cancelled; }, [&] { ++fired; });
    TaskTimeOut::CancelAll();
    EXPECT_EQ(TaskTimeOut::RunningCount(), 0u);
    for (int i = 0; i < 3 * kFramesPerSecond; ++i) world->Step(kFrame);
    EXPECT_EQ(cancelled, 3);
    EXPECT_EQ(fired, 0);
}

TEST_F(TaskTimeOutTest, RemovedNameStillFiresButCanNoLongerBeCancelled) {
    bool fired = false;
    TaskTimeOut::NewTimeOut("t", 1.0f, nullptr, [&] { fired = true; });
    EXPECT_TRUE(TaskTimeOut::Remove("t"));
    // The name is already unknown here, so this cancel reaches nothing and the wait runs to its
    // end.
    TaskTimeOut::Cancel("t");
    EXPECT_EQ(StepUntil(fired, 2 * kFramesPerSecond), kFramesPerSecond);
}

TEST_F(TaskTimeOutTest, NegativeTimeFiresAtOnce) {
    bool fired = false;
    TaskTimeOut::NewTimeOut("t", -2.0f, nullptr, [&] { fired = true; });
    // No step of the world has run: the callback is made inside NewTimeOut, so callers must be
    // ready for it before the call returns.
    EXPECT_TRUE(fired);
    EXPECT_FALSE(TaskTimeOut::IsRunning("t"));
}

TEST_F(TaskTimeOutTest, WaitEndedWithoutResultIsReportedAndForgotten) {
    bool called = false;
    TaskTimeOut::NewTimeOut("t", 2.0f, [&] { called = true; }, [&] { called = true; });
    world.reset();  // the runner goes with its world
    // Neither callback runs here, so code that waits for one of them gets no answer when the world
    // goes.
    EXPECT_FALSE(called);
    EXPECT_FALSE(TaskTimeOut::IsRunning("t"));
    EXPECT_EQ(Count("Task didn't completed or cancelled."), 1);
}

TEST(TaskTimeOutNoWorld, RefusesWithoutAWorld) {
    // The fixture is not used here, so no world may be left from an earlier test.
    ASSERT_EQ(engine::World::Current(), nullptr);
    EXPECT_FALSE(TaskTimeOut::NewTimeOut("t", 1.0f, nullptr, nullptr));
    EXPECT_FALSE(TaskTimeOut::IsRunning("t"));
}

}  // namespace
