/*
 * Drives tweens through whole world frames and checks the values they write, the callbacks they
 * fire and when they disappear. A tween is created through the static Tweens functions, which take
 * no world, and then moves on only when the world is stepped. Most expected values are therefore
 * frames times dt divided by duration, with a linear ease set to keep that sum simple. The
 * returned Tween is a handle that may outlive the tween it refers to. Setters capture locals of
 * the test by reference, so those locals must live as long as frames are run.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using engine::GameObject;
using engine::World;
using namespace engine::tween;

namespace {

class TweenTest : public ::testing::Test {
protected:
    // Each test gets a new world, so tweens left running by one test are not counted in the next.
    // It is destroyed after the test body's locals, but no frame runs in between.
    World world;
    // Runs whole frames of `dt` real seconds (tweens advance in LateUpdate).
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
};

TEST_F(TweenTest, ValueReachesItsEndAfterItsDurationAndCompletesOnce) {
    float v = 0;
    int completions = 0;
    Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++completions; });
    // Half of the one second duration, so a linear ease is half way to 10.
    Frames(5);
    EXPECT_NEAR(v, 5.0f, 1e-3f);
    EXPECT_EQ(completions, 0);
    // This makes 1.1 s in all. The extra frame covers rounding in the sum of 0.1 steps and would
    // also reveal a second completion.
    Frames(6);
    EXPECT_FLOAT_EQ(v, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroScaledOnesWait) {
    float scaled = 0, unscaled = 0;
    Tweens::Value<float>(0, 1, 0.5f, [&](float x) { scaled = x; }).SetEase(Ease::Linear);
    // SetUpdate(true) is the only difference between the two tweens; it makes this one follow real
    // time instead of scaled time.
    Tweens::Value<float>(0, 1, 0.5f, [&](float x) { unscaled = x; }).SetEase(Ease::Linear).SetUpdate(true);
    world.SetTimeScale(0);
    // 0.3 s of a 0.5 s tween is 0.6 for the unscaled one.
    Frames(3);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.6f, 1e-4f);
    Frames(2);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
    world.SetTimeScale(1);
    // The scaled tween counts only these two frames, 0.2 / 0.5 = 0.4. Time that passed at scale
    // zero is not caught up.
    Frames(2);
    EXPECT_NEAR(scaled, 0.4f, 1e-4f);
}

TEST_F(TweenTest, HalfTimeScaleHalvesTheSpeedOfScaledTweens) {
    float v = 0;
    Tweens::Value<float>(0, 1, 1.0f, [&](float x) { v = x; }).SetEase(Ease::Linear);
    world.SetTimeScale(0.5f);
    // Four frames of 0.1 s at half speed give 0.2 s of scaled time.
    Frames(4);
    EXPECT_NEAR(v, 0.2f, 1e-4f);
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheStartValueIsReadWhenItEnds) {
    GameObject* g = world.CreateObject("hand");
    auto& t = g->transform();
    Tweens::Move(t, {10, 0, 0}, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(3);  // 0.3 s: still waiting
    EXPECT_FLOAT_EQ(t.position().x, 0.0f);
    t.SetPosition({4, 0, 0});  // placed again before the delay ends: the move starts from here
    Frames(3);                 // 0.6 s: 0.1 s into the move
    EXPECT_NEAR(t.position().x, 4.0f + 6.0f * 0.1f, 1e-3f);
    // 1.6 s in total, past the 0.5 s delay plus the 1 s move.
    Frames(10);
    EXPECT_NEAR(t.position().x, 10.0f, 1e-4f);
}

TEST_F(TweenTest, TransformTweensMoveScaleAndRotate) {
    GameObject* parent = world.CreateObject("parent");
    GameObject* g = world.CreateObject("panel");
    // Parented while both are still at the origin, so the child's local position is zero before
    // the parent moves away. The local target (0, 50, 0) then ends at (100, 50, 0) in the world.
    g->transform().SetParent(&parent->transform());
    parent->transform().SetPosition({100, 0, 0});
    Tweens::MoveLocal(g->transform(), {0, 50, 0}, 0.2f);
    Tweens::Scale(g->transform(), 2.0f, 0.2f);
    Tweens::Rotate(g->transform(), {0, 0, 90}, 0.2f);
    Frames(3);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(g->transform().localPosition(), glm::vec3(0, 50, 0), 1e-4f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(g->transform().position(), glm::vec3(100, 50, 0), 1e-4f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(g->transform().localScale(), glm::vec3(2), 1e-4f)));
    EXPECT_NEAR(g->transform().eulerAngles().z, 90.0f, 1e-2f);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    float restart = 0, yoyo = 0;
    int steps = 0, completions = 0;
    // The loop count is the total number of passes, not the repeats after the first: three passes
    // of 0.2 s end at 0.6 s.
    Tweens::Value<float>(0, 1, 0.2f, [&](float x) { restart = x; }).SetEase(Ease::Linear).SetLoops(3);
    Tweens::Value<float>(0, 1, 0.2f, [&](float x) { yoyo = x; })
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completions; });
    Frames(3);  // 0.3 s: second loop, half way
    // Both read 0.5 but in opposite directions: restart is on its way up again while yoyo is on
    // its way back down.
    EXPECT_NEAR(restart, 0.5f, 1e-4f);
    EXPECT_NEAR(yoyo, 0.5f, 1e-4f);
    EXPECT_EQ(steps, 1);
    Frames(2);  // 0.5 s: yoyo finished back at its start
    // An even number of yoyo passes ends at the start value, so completion leaves 0 here and not
    // 1.
    EXPECT_FLOAT_EQ(yoyo, 0.0f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completions, 1);
    // 0.7 s, past the third pass. A restarting tween rests at its end value and does not jump back
    // to 0.
    Frames(2);
    EXPECT_FLOAT_EQ(restart, 1.0f);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    float v = 0;
    Tween t = Tweens::Value<float>(0, 1, 0.1f, [&](float x) { v = x; }).SetLoops(-1);
    Frames(25);
    EXPECT_TRUE(t.IsActive());
    // 2.5 s hold about 25 passes of 0.1 s; the lower bound leaves room for rounding at the pass
    // boundaries.
    EXPECT_GE(t.CompletedLoops(), 20);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillByTargetAndKillAll) {
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b");
    Tweens::Move(a->transform(), {5, 0, 0}, 1.0f);
    Tweens::Scale(a->transform(), 3.0f, 1.0f);
    Tween onB = Tweens::Move(b->transform(), {5, 0, 0}, 1.0f);
    int completed = 0;
    Tweens::Value<float>(0, 1, 1.0f, [](float) {}).OnComplete([&] { ++completed; });
    Frames(1);
    // The object itself finds the tweens of its Transform.
    EXPECT_TRUE(Tweens::IsTweening(*a));
    // Kill returns how many tweens it stopped: the move and the scale of a.
    EXPECT_EQ(Tweens::Kill(*a), 2);
    EXPECT_FALSE(Tweens::IsTweening(a->transform()));
    EXPECT_TRUE(onB.IsActive());
    const float ax = a->transform().position().x;
    Frames(2);
    EXPECT_FLOAT_EQ(a->transform().position().x, ax);  // stopped where it was
    // The two left are the move of b and the value tween, which has no target and so survived the
    // kill by object.
    EXPECT_EQ(Tweens::KillAll(), 2);
    EXPECT_EQ(completed, 0);  // killing does not complete
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsOnComplete) {
    GameObject* g = world.CreateObject("g");
    int completions = 0;
    Tween t = Tweens::Move(g->transform(), {8, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    Frames(1);
    // The second argument asks for completion: the end value is written and OnComplete runs inside
    // this call, without another frame.
    Tweens::Kill(g->transform(), true);
    EXPECT_FLOAT_EQ(g->transform().position().x, 8.0f);
    EXPECT_EQ(completions, 1);
    t.Complete();  // already gone: nothing happens twice
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillByIdString) {
    float v = 0;
    Tweens::Value<float>(0, 1, 1, [&](float x) { v = x; }).SetId("fade");
    EXPECT_EQ(Tweens::Kill(std::string("other")), 0);
    // Killed before any frame has run, so the setter is never called and v keeps its initial 0
    // below.
    EXPECT_EQ(Tweens::Kill(std::string("fade")), 1);
    Frames(3);
    EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST_F(TweenTest, TweensOfADestroyedTargetStopSilently) {
    GameObject* g = world.CreateObject("panel");
    int completions = 0, kills = 0;
    Tweens::Move(g->transform(), {5, 0, 0}, 0.2f).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    Frames(1);
    engine::Destroy(g);  // goes at the end of this frame; the tween must not touch it after
    // Far longer than the 0.1 s the move had left, so a surviving tween would have completed by
    // now.
    Frames(5);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 0);  // no callbacks: they would reach into the dead object
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, ValueTweenWithAnExplicitTargetStopsWithIt) {
    GameObject* g = world.CreateObject("g");
    float v = 0;
    Tweens::Value<float>(0, 1, 1.0f, [&](float x) { v = x; }).SetEase(Ease::Linear).SetTarget(g);
    Frames(2);
    const float seen = v;
    engine::Destroy(g);
    Frames(3);
    EXPECT_GT(seen, 0.0f);
    // One frame moves the value by 0.1; the rest of the tolerance is for rounding.
    EXPECT_NEAR(v, seen, 0.11f);  // at most the frame in which it was destroyed
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, TweensMadeInACallbackStartOnTheNextAdvance) {
    std::vector<float> order;
    float second = -1;
    // A zero duration finishes on the first advance, so the callback adds its tween while the
    // tweens are being advanced.
    Tweens::Value<float>(0, 1, 0.0f, [](float) {}).OnComplete([&] {
        order.push_back(1);
        Tweens::Value<float>(0, 1, 0.2f, [&](float x) { second = x; }).SetEase(Ease::Linear);
    });
    Frames(1);
    EXPECT_EQ(order.size(), 1u);
    // The inner tween can only write values from 0 to 1, so -1 proves that its setter has not run
    // yet.
    EXPECT_FLOAT_EQ(second, -1.0f);
    Frames(1);
    EXPECT_NEAR(second, 0.5f, 1e-4f);
}

TEST_F(TweenTest, CustomCurveReplacesTheEase) {
    float v = 0;
    Tweens::Value<float>(0, 10, 1.0f, [&](float x) { v = x; }).SetEase([](float t) { return t * t * t; });
    // Half way the curve gives 0.5 cubed = 0.125, scaled to the range of 10.
    Frames(5);
    EXPECT_NEAR(v, 10 * 0.125f, 1e-3f);
}

TEST_F(TweenTest, HandleOfAFinishedTweenIgnoresCalls) {
    Tween t = Tweens::Value<float>(0, 1, 0.1f, [](float) {});
    Frames(2);
    EXPECT_FALSE(t.IsActive());
    // The setters still return a usable handle when the tween is gone, so a chain of calls needs
    // no check in between.
    t.SetDelay(3).SetEase(Ease::InBack).Kill(true);
    // A default handle refers to no tween and must behave like that of a finished one.
    Tween none;
    EXPECT_FALSE(none.IsActive());
    none.SetEase(Ease::Linear).Kill();
}

TEST_F(TweenTest, PausedTweensHold) {
    float v = 0;
    Tween t = Tweens::Value<float>(0, 1, 1.0f, [&](float x) { v = x; }).SetEase(Ease::Linear);
    Frames(2);
    t.Pause();
    Frames(3);
    EXPECT_NEAR(v, 0.2f, 1e-4f);
    // Playing continues from the held 0.2; the 0.3 s spent paused do not count.
    t.Play();
    Frames(1);
    EXPECT_NEAR(v, 0.3f, 1e-4f);
}

TEST(TweenWorldTest, EachWorldHasItsOwnTweens) {
    // Declared outside the block because the setter writes to it, so it has to outlive both
    // worlds.
    float a = 0;
    {
        World first;
        Tweens::Value<float>(0, 1, 1.0f, [&](float x) { a = x; });
        first.Step(0.1f);
        EXPECT_EQ(Tweens::ActiveCount(), 1u);
    }
    World second;  // the first world's tweens went with it
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    second.Step(0.1f);
    // No ease was set, so only the sign is checked and not an exact 0.1.
    EXPECT_GT(a, 0.0f);
}

}  // namespace
