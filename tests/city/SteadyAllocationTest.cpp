// A driven level allocates nothing on the heap once it is under way: every level is driven by its
// demo route with every operator new of this test binary counted, and after the first seconds no
// steady driving frame may allocate, until the level's outcome is decided. The counter is exact,
// so this is a count, not a timing.
//
// Event frames are counted apart and printed, not yet held to zero: frames within a moment of a
// rule notice or a timed stop's countdown (keyed waits built from strings, routine frames, the
// notice's re-layout, and the driving HUD's instruction line that repeats the notice a few
// seconds later), frames that entered or left a trigger, showed or hid an object, or started
// or ended a routine; and Bullet's own pool growth when the car first meets a body.
#include <gtest/gtest.h>

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <new>
#include <string>

#include "LevelDrive.h"
#include "core/GamePlayManager.h"
#include "dashboard/DrivingHud.h"
#include "engine/physics/PhysicsWorld.h"

namespace {
std::atomic<long> g_allocations{0};        // operator new: the game's, the engine's, the libraries'
std::atomic<long> g_bulletAllocations{0};  // Bullet's own pools

void* BulletAlloc(size_t size) {
    ++g_bulletAllocations;
    return std::malloc(size);
}
void BulletFree(void* p) { std::free(p); }
}  // namespace

__attribute__((noinline)) void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void* operator new[](std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete[](void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace city_test;

namespace {
struct Counts {
    long frames = 0, allocatingFrames = 0, allocations = 0;
    double firstAt = 0;
    long eventFrames = 0, eventAllocations = 0, bulletAllocations = 0;
};
}  // namespace

TEST(SteadyAllocation, NoSteadyFrameOfADrivenLevelAllocatesAfterItsFirstSeconds) {
    btAlignedAllocSetCustom(BulletAlloc, BulletFree);
    constexpr double kWarmUp = 3.0;
    constexpr double kNoticeSettle = 1.5;  // seconds after a notice that belong to it
    for (const char* level : {"Open Ground", "Market Road", "Ring Road", "Old City", "Final"}) {
        SCOPED_TRACE(level);
        LevelDrive d;
        d.keepNotices = false;
        d.Load(level);
        d.UseAutopilot();
        bool noticeRaised = false;
        auto* hub = GamePlayManager::Instance();
        ASSERT_NE(hub, nullptr);
        // A notice the HUD's instruction line repeats later, also one raised during the warm-up.
        double clockBase = 0, lastInstruction = -100;
        const auto instruction = [&](const std::string& text, ETrafficRuleState state) {
            if (!text.empty() && state == ETrafficRuleState::TrafficRuleSuccess)
                lastInstruction = clockBase + d.result.seconds;
        };
        hub->OnTrafficRule().AddListener([&](const std::string& text, ETrafficRuleState state) {
            noticeRaised = true;
            instruction(text, state);
        });
        hub->OnStop().AddListener([&](const std::string&, ETrafficRuleState, float) { noticeRaised = true; });
        hub->OnParked().AddListener([&](const std::string&, ETrafficRuleState, bool) { noticeRaised = true; });
        hub->OnNotificationCall().AddListener([&](const std::string& text, ETrafficRuleState state, bool show) {
            noticeRaised = true;
            if (show) instruction(text, state);
        });
        d.Run(kWarmUp);
        ASSERT_EQ(d.result.outcome, "timeout") << "the drive ended during the warm-up";
        clockBase = kWarmUp;
        auto& physics = engine::physics::PhysicsWorld::For(*d.world);
        std::uint64_t generation = d.world->registryGeneration();
        std::size_t pairs = physics.triggerPairCount(), routines = d.world->scheduler().Count();
        double lastNotice = -100;
        // The HUD puts a notice's words on its instruction line once the banner has gone.
        const DrivingHud* hud = d.world->FindObjectOfType<DrivingHud>();
        const double hudDelay = hud ? hud->instructionDelay : 0.0;
        long before = 0, bulletBefore = 0;
        Counts n;
        const std::function<void()> everyFrame = [&] {
            const long now = g_allocations.load(), bulletNow = g_bulletAllocations.load();
            const double t = kWarmUp + d.result.seconds;
            if (noticeRaised) lastNotice = t;
            noticeRaised = false;
            const double sinceInstruction = t - lastInstruction;
            const bool event = t - lastNotice < kNoticeSettle ||
                               (hud && sinceInstruction >= hudDelay && sinceInstruction < hudDelay + kNoticeSettle) || d.world->registryGeneration() != generation ||
                               physics.triggerPairCount() != pairs || d.world->scheduler().Count() != routines;
            generation = d.world->registryGeneration();
            pairs = physics.triggerPairCount();
            routines = d.world->scheduler().Count();
            // The frame that decides the level opens its result screens: not a steady frame.
            if (d.result.outcome == "timeout") {
                n.bulletAllocations += bulletNow - bulletBefore;
                if (event) {
                    ++n.eventFrames;
                    n.eventAllocations += now - before;
                } else {
                    ++n.frames;
                    if (now != before) {
                        if (n.allocatingFrames == 0) n.firstAt = t;
                        ++n.allocatingFrames;
                        n.allocations += now - before;
                    }
                }
            }
            before = g_allocations.load();
            bulletBefore = g_bulletAllocations.load();
        };
        before = g_allocations.load();
        bulletBefore = g_bulletAllocations.load();
        d.Run(300.0, everyFrame);
        std::printf("[ allocs   ] %s: %ld steady frames; %ld allocations in %ld event frames; %ld by Bullet\n", level,
                    n.frames, n.eventAllocations, n.eventFrames, n.bulletAllocations);
        EXPECT_EQ(d.result.outcome, "success") << "the demo drive should pass";
        EXPECT_GT(n.frames, 300) << "too short a drive to say anything";
        EXPECT_EQ(n.allocatingFrames, 0) << n.allocations << " allocations in " << n.allocatingFrames << " of "
                                         << n.frames << " steady frames, the first at " << n.firstAt << " s";
    }
    btAlignedAllocSetCustom(std::malloc, std::free);
}
