// Engine core costs: events, routines, a bare frame.
#include <benchmark/benchmark.h>

#include "engine/core/Event.h"
#include "engine/core/World.h"

using namespace engine;

// The listeners share one sink by reference. DoNotOptimize makes its value observable, so the
// compiler cannot drop the calls.
static void BM_EventRaise10Listeners(benchmark::State& state) {
    Event<int, float> e;
    int sink = 0;
    for (int i = 0; i < 10; ++i) e.Add([&sink](int a, float b) { sink += a + static_cast<int>(b); });
    for (auto _ : state) {
        e.Raise(1, 2.0f);
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_EventRaise10Listeners);

namespace {
struct Host : Component {};
// Never finishes, so the number of live routines stays at 1,000 for the whole run. n is held by
// reference and must exist whenever the routine resumes.
Routine Forever(int& n) {
    while (true) {
        ++n;
        co_await NextFrame();
    }
}
}  // namespace

// One frame in which 1,000 routines each resume once (plus the frame's fixed overhead).
static void BM_Resume1000Routines(benchmark::State& state) {
    World world;
    auto* host = world.CreateObject("host")->AddComponent<Host>();
    int n = 0;
    for (int i = 0; i < 1000; ++i) host->StartCoroutine(Forever(n));
    for (auto _ : state) {
        world.Step(0.0f);
        benchmark::DoNotOptimize(n);
    }
    // Makes the report count resumes rather than frames: 50 iterations give 50,000 items.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Resume1000Routines);

// Host overrides nothing, so the components add no work of their own to the measured Step.
static void BM_EmptyFrame100Components(benchmark::State& state) {
    World world;
    for (int i = 0; i < 100; ++i) world.CreateObject("o")->AddComponent<Host>();
    for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(BM_EmptyFrame100Components);
