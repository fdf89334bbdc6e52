/*
 * Checks delayed calls that belong to a component: named waits, simple waits and repeats, plus a
 * shared runner for calls without a component of their own. A named wait is held under a key, and
 * while that key is pending a second request is refused; firing, cancelling or losing the
 * component frees it. The tests queue callbacks, step the world at 60 frames per second and
 * compare what was called. Delays follow scaled game time, so a zero time scale holds them.
 */
#include "shell/timing/GameWait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "shell/timing/FunctionDelay.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Needs no behaviour of its own; its type name is the first part of the key.
class Notice : public engine::Component {};

class GameWaitTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetCapture([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
        notice = world.CreateObject("Notice")->AddComponent<Notice>();
    }
    void TearDown() override { engine::Log::SetCapture(nullptr); }

    void StepSeconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame, since the product may fall just short of a whole
        // number: 0.6 s gives 36 frames.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    // Records the game time of every call.
    GameWait::Call Record(const std::string& what) {
        return [this, what] { calls.push_back(what); };
    }

    engine::World world;
    Notice* notice = nullptr;
    std::vector<std::string> calls;
    std::vector<std::string> lines;
};

TEST_F(GameWaitTest, KeyIsTypeObjectNumberAndMethod) {
    EXPECT_EQ(GameWait::Key(*notice, "Hide"), "Notice" + std::to_string(notice->gameObject().GetInstanceID()) + "Hide");
}

TEST_F(GameWaitTest, PendingWaitForTheSameMethodIsIgnoredAndANewOneIsAcceptedAfterItFired) {
    EXPECT_TRUE(GameWait::Wait(notice, "Hide", Record("first"), 1.0f));
    StepSeconds(0.5f);
    EXPECT_FALSE(GameWait::Wait(notice, "Hide", Record("ignored"), 0.1f));
    EXPECT_TRUE(GameWait::Wait(notice, "Show", Record("other method"), 0.1f)) << "another method has its own key";

    // Now at 1.1 s: the other method was due at 0.6 s, the first at 1.0 s, and the refused request
    // has left the first one's delay unchanged.
    StepSeconds(0.6f);
    EXPECT_EQ(calls, (std::vector<std::string>{"other method", "first"}));
    EXPECT_FALSE(GameWait::IsWaiting(notice, "Hide"));

    EXPECT_TRUE(GameWait::Wait(notice, "Hide", Record("second"), 0.5f));
    StepSeconds(0.6f);
    EXPECT_EQ(calls.back(), "second");
}

TEST_F(GameWaitTest, UnnamedCallsShareTheDefaultKey) {
    EXPECT_TRUE(GameWait::Wait(notice, Record("a"), 0.5f));
    EXPECT_FALSE(GameWait::Wait(notice, Record("b"), 0.5f));
    EXPECT_TRUE(GameWait::IsWaiting(notice, GameWait::kDefaultMethod));
    StepSeconds(0.6f);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
}

TEST_F(GameWaitTest, CancelledWaitDoesNotCallAndFreesItsKey) {
    GameWait::Wait(notice, "Hide", Record("cancelled"), 0.5f);
    EXPECT_TRUE(GameWait::CancleWait(notice, "Hide"));
    // The first cancel already removed the key, so there is nothing left to cancel.
    EXPECT_FALSE(GameWait::CancleWait(notice, "Hide"));
    EXPECT_TRUE(GameWait::Wait(notice, "Hide", Record("after cancel"), 0.5f));
    StepSeconds(1.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"after cancel"});
}

TEST_F(GameWaitTest, WaitsRunOnScaledGameTime) {
    GameWait::Wait(notice, "Hide", Record("hidden"), 0.5f);
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(2.0f);
    EXPECT_TRUE(calls.empty());
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(0.6f);
    EXPECT_EQ(calls, std::vector<std::string>{"hidden"});
}

TEST_F(GameWaitTest, DestroyedComponentIsNotCalledAndItsKeyIsReleased) {
    GameWait::Wait(notice, "Hide", Record("late"), 0.5f);
    GameWait::SimpleWait(notice, Record("simple"), 0.5f);
    engine::Destroy(&notice->gameObject());
    StepSeconds(0.6f);
    EXPECT_TRUE(calls.empty());
    // The key must go even though nothing was called, or the pending count would grow with each
    // destroyed component.
    EXPECT_EQ(GameWait::PendingCount(), 0u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "behaviour already destroyed cant call method"), 1);
}

TEST_F(GameWaitTest, WaitOutlivesTheDeactivationOfItsComponent) {
    GameWait::Wait(notice, "Hide", Record("hidden while inactive"), 0.5f);
    notice->gameObject().SetActive(false);
    // A wait is tied to the component's existence, not to its active state.
    StepSeconds(0.6f);
    EXPECT_EQ(calls, std::vector<std::string>{"hidden while inactive"});
}

TEST_F(GameWaitTest, MissingComponentSchedulesNothing) {
    EXPECT_FALSE(GameWait::Wait(nullptr, "Hide", Record("x"), 0.1f));
    EXPECT_FALSE(GameWait::SimpleWait(nullptr, Record("x"), 0.1f));
    EXPECT_FALSE(GameWait::Repeat(nullptr, Record("x"), 0, 0.1f, 2));
}

TEST_F(GameWaitTest, SimpleWaitIsNotDeduplicated) {
    GameWait::SimpleWait(notice, Record("a"), 0.5f);
    GameWait::SimpleWait(notice, Record("b"), 0.5f);
    StepSeconds(0.6f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(GameWaitTest, RepeatCallsOncePlusCountTimes) {
    struct Case {
        float initial;
        int count;
        std::vector<double> expectedTimes;  // game time of each call, from the request
    };
    const Case cases[] = {
        {0.0f, 2, {0.0, 0.5, 1.0}},  // no initial wait: the first call comes at once
        {0.25f, 1, {0.25, 0.75}},
        {0.0f, 0, {0.0}},
    };
    for (const Case& c : cases) {
        const double start = engine::Time::time();
        std::vector<double> times;
        GameWait::Repeat(notice, [&times, start] { times.push_back(engine::Time::time() - start); }, c.initial, 0.5f,
                         c.count);
        // 2 s covers the longest case, whose last call comes at 1.0 s; the callback refers to
        // locals of this pass, so the repeat must be over before the pass ends.
        StepSeconds(2.0f);
        ASSERT_EQ(times.size(), c.expectedTimes.size()) << "initial " << c.initial << ", count " << c.count;
        // Calls happen on frames, so a time may be off by up to one and a half frames, 0.025 s.
        for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], c.expectedTimes[i], 1.5 * kFrame);
    }
}

TEST_F(GameWaitTest, RepeatStopsWithItsComponent) {
    int n = 0;
    GameWait::Repeat(notice, [&n] { ++n; }, 0.0f, 0.5f, 5);
    StepSeconds(0.6f);
    engine::Destroy(notice);
    StepSeconds(3.0f);
    // The calls at 0 and 0.5 s happened; the four left ended with the component.
    EXPECT_EQ(n, 2);
}

// ---- FunctionDelay -------------------------------------------------------------------------------

TEST_F(GameWaitTest, FunctionDelayRunsOnOneSharedRunnerKeptAcrossSceneLoads) {
    FunctionDelay* runner = FunctionDelay::Runner();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(FunctionDelay::Runner(), runner);
    EXPECT_EQ(runner->gameObject().scene(), &world.dontDestroyOnLoadScene());

    EXPECT_TRUE(FunctionDelay::Wait("Refresh", Record("refresh"), 0.5f));
    EXPECT_FALSE(FunctionDelay::Wait("Refresh", Record("ignored"), 0.5f));
    EXPECT_TRUE(FunctionDelay::Wait(Record("unnamed"), 0.5f));
    FunctionDelay::SimpleWait(Record("simple"), 0.5f);
    FunctionDelay::SimpleWait(Record("simple"), 0.5f);
    // Without a name this cancels the default key, so only "unnamed" is missing from the result
    // below; the simple waits are not held under that key and both run.
    EXPECT_TRUE(FunctionDelay::CancelWait());

    // The builder adds nothing to the new scene and returns true, so the test is about the runner
    // and its waits surviving the change.
    world.SetSceneBuilder([](const std::string&, engine::World&, engine::Scene&) { return true; });
    world.LoadScene("Next");
    StepSeconds(0.6f);
    EXPECT_EQ(FunctionDelay::Runner(), runner);
    EXPECT_EQ(calls, (std::vector<std::string>{"refresh", "simple", "simple"}));
}

}  // namespace
