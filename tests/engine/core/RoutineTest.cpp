// Routine waits on the world's clocks, hosting and stopping.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
struct Host : Component {};

// The coroutine keeps a reference to flag and not a copy, so the caller's variable must outlive
// the routine. A kind other than 0 or 1 would set the flag without waiting.
Routine WaitThen(int& flag, int kind, double t) {
    if (kind == 0) co_await Seconds(t);
    if (kind == 1) co_await RealSeconds(t);
    flag = 1;
}
Routine Inner(std::vector<int>& out) {
    out.push_back(1);
    co_await NextFrame();
    out.push_back(2);
}
Routine Outer(std::vector<int>& out) {
    co_await Inner(out);
    out.push_back(3);
}
// The first pass runs inside StartCoroutine, so after k frames n is k + 1. The counts expected in
// the tests below follow from this.
Routine Loop(int& n) {
    while (true) {
        ++n;
        co_await NextFrame();
    }
}
Routine Throws(int& before) {
    before = 1;
    co_await NextFrame();
    throw std::runtime_error("boom");
}
// The exception leaves Throws when it resumes, one frame after the start, and comes out of this
// co_await.
Routine OuterOfThrow(int& before, int& after) {
    co_await Throws(before);
    after = 1;  // never reached: the exception ends the chain
}

void Frames(World& w, int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) w.Step(dt);
}
}  // namespace

TEST(Routines, TimeScaleZeroPausesScaledWaitsOnly) {
    World w;
    auto* h = w.CreateObject("h")->AddComponent<Host>();
    int scaled = 0, real = 0;
    h->StartCoroutine(WaitThen(scaled, 0, 0.5));
    h->StartCoroutine(WaitThen(real, 1, 0.5));
    w.SetTimeScale(0);
    Frames(w, 40);  // 0.67 s real
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    w.SetTimeScale(1);
    Frames(w, 29);
    EXPECT_EQ(scaled, 0) << "0.483 s of scaled time so far";
    // 31 frames make 0.517 s. Stepping from 29 straight to 31 avoids testing at frame 30, where
    // rounding decides whether 0.5 s has been reached.
    Frames(w, 2);
    EXPECT_EQ(scaled, 1);
}

TEST(Routines, SecondsFollowTheTimeScale) {
    World w;
    auto* h = w.CreateObject("h")->AddComponent<Host>();
    int done = 0;
    h->StartCoroutine(WaitThen(done, 0, 1.0));
    w.SetTimeScale(2);
    // Each frame adds 2/60 s of game time: 29 frames give 0.967 s, just short of 1 s, and 31 give
    // 1.033 s.
    Frames(w, 29);
    EXPECT_EQ(done, 0);
    Frames(w, 2);
    EXPECT_EQ(done, 1) << "1 s of game time passes in 0.5 s at double speed";
}

TEST(Routines, ZeroSecondWaitLastsIntoTheNextFrame) {
    World w;
    auto* h = w.CreateObject("h")->AddComponent<Host>();
    int done = 0;
    h->StartCoroutine(WaitThen(done, 0, 0.0));
    EXPECT_EQ(done, 0);
    w.Step(1.0f / 60);
    EXPECT_EQ(done, 1);
}

TEST(Routines, AwaitingARoutineRunsItFirst) {
    World w;
    auto* h = w.CreateObject("h")->AddComponent<Host>();
    std::vector<int> out;
    h->StartCoroutine(Outer(out));
    // StartCoroutine runs Outer and then Inner up to Inner's first wait, so 1 is already there
    // before any frame.
    EXPECT_EQ(out, (std::vector<int>{1}));
    w.Step(1.0f / 60);
    // Inner finishes in this frame and Outer goes on in the same one, without a further frame
    // between 2 and 3.
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(w.scheduler().Count(), 0u);
}

TEST(Routines, UntilResumesWhenThePredicateHolds) {
    World w;
    auto* h = w.CreateObject("h")->AddComponent<Host>();
    bool gate = false;
    int done = 0;
    // The lambda captures nothing and takes its references as parameters. The lambda object dies
    // at the end of this statement while the coroutine lives on, so captures would dangle;
    // parameters are kept in the coroutine's own frame.
    h->StartCoroutine([](bool& g, int& d) -> Routine {
        co_await Until([&g] { return g; });
        d = 1;
    }(gate, done));
    Frames(w, 3);
    EXPECT_EQ(done, 0);
    gate = true;
    w.Step(1.0f / 60);
    EXPECT_EQ(done, 1);
}

TEST(Routines, StoppedByHandleDeactivationAndDestruction) {
    World w;
    GameObject* g = w.CreateObject("h");
    auto* h = g->AddComponent<Host>();
    int a = 0, b = 0, c = 0;
    CoroutineHandle ha = h->StartCoroutine(Loop(a));
    h->StartCoroutine(Loop(b));
    Frames(w, 2);
    EXPECT_EQ(a, 3);
    h->StopCoroutine(ha);
    EXPECT_FALSE(w.scheduler().IsRunning(ha));
    Frames(w, 2);
    EXPECT_EQ(a, 3);
    // One pass at the start and four frames give 5, so stopping the first routine left its
    // neighbour on the same host running.
    EXPECT_EQ(b, 5);

    g->SetActive(false);
    Frames(w, 2);
    EXPECT_EQ(b, 5) << "deactivating the host stops its routines";
    g->SetActive(true);
    EXPECT_FALSE(h->StartCoroutine(Loop(c)) == CoroutineHandle{});
    Destroy(g);
    Frames(w, 3);
    // The single pass is the one made inside StartCoroutine; the destroyed host gets no pass in
    // the three frames after it.
    EXPECT_EQ(c, 1) << "a destroyed host's routines stop";
    EXPECT_EQ(w.scheduler().Count(), 0u);
}

TEST(Routines, InactiveHostRefusesToStart) {
    World w;
    GameObject* g = w.CreateObject("h");
    auto* h = g->AddComponent<Host>();
    g->SetActive(false);
    int n = 0;
    EXPECT_FALSE(h->StartCoroutine(Loop(n)));
    // The body does not run even as far as its first wait, or n would be 1.
    EXPECT_EQ(n, 0);
}

TEST(Routines, ARoutineMayStopItselfOrItsHost) {
    World w;
    GameObject* g = w.CreateObject("h");
    auto* h = g->AddComponent<Host>();
    int n = 0;
    h->StartCoroutine([](GameObject* obj, int& count) -> Routine {
        co_await NextFrame();
        ++count;
        obj->SetActive(false);  // stops this very routine while it runs
        // After being stopped the body still runs on to this wait, and it is not resumed from
        // here, so the second increment does not happen.
        co_await NextFrame();
        ++count;
    }(g, n));
    Frames(w, 4);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(w.scheduler().Count(), 0u);
}

TEST(Routines, AnExceptionEndsOnlyThatChain) {
    World w;
    auto* h = w.CreateObject("h")->AddComponent<Host>();
    std::vector<std::string> errors;
    // The capture refers to a local vector, so it has to be taken off before the test returns.
    // That happens ahead of the ASSERT below, which may leave early.
    Log::SetCapture([&](LogLevel l, std::string_view t) {
        if (l == LogLevel::Error) errors.emplace_back(t);
    });
    int before = 0, after = 0, other = 0;
    h->StartCoroutine(OuterOfThrow(before, after));
    h->StartCoroutine(Loop(other));
    Frames(w, 3);
    Log::SetCapture(nullptr);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    // One pass at the start and three frames: the loop on the same host did not miss a frame when
    // the other chain threw.
    EXPECT_EQ(other, 4);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}
