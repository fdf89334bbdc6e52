// A steady frame of a driven level searches nothing: whatever waits for the player's car, its
// input or the camera learnt of it once, or searches again only after the world's registry
// changed. A steady frame is one after which and before which nothing was created, destroyed,
// enabled or (de)activated; on those no code may search the scene.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "LevelDrive.h"

using namespace city_test;

TEST(SteadyFrame, ADrivenLevelSearchesTheSceneOnNoFrameAfterItsFirstSeconds) {
    for (const char* level : {"Practice Ground", "Final"}) {
        SCOPED_TRACE(level);
        LevelDrive d;
        d.Load(level);
        d.UseAutopilot();
        d.Run(3.0);
        ASSERT_EQ(d.result.outcome, "timeout") << "the drive ended before it was steady";
        int scanningFrames = 0, steadyFrames = 0;
        std::uint64_t scans = d.world->sceneScans();
        std::uint64_t generations[2] = {d.world->registryGeneration(), d.world->registryGeneration()};
        d.Run(4.0, [&] {
            const std::uint64_t now = d.world->registryGeneration();
            if (now == generations[0]) {  // no change in this frame nor in the one before
                ++steadyFrames;
                if (d.world->sceneScans() != scans) ++scanningFrames;
            }
            scans = d.world->sceneScans();
            generations[0] = generations[1];
            generations[1] = now;
        });
        EXPECT_GT(steadyFrames, 150) << "the drive was hardly ever steady";
        EXPECT_EQ(scanningFrames, 0);
    }
}

// Stronger: once a level is under way no frame searches the scene at all, whatever was shown,
// hidden, created or destroyed (a notice, a hint, a checkpoint): everything that needs the car,
// its input, the camera or the level learnt of it when it appeared. Every level is driven, the
// tutorial by doing what its hints ask. A failure names each search and the callback that made it.
TEST(SteadyFrame, NoFrameOfAnyLevelSearchesTheSceneOnceItIsUnderWay) {
    constexpr double kWarmUp = 3.0;
    for (const char* level : {"Open Ground", "Practice Ground", "Market Road", "Ring Road", "Old City", "Final"}) {
        SCOPED_TRACE(level);
        LevelDrive d;
        d.Load(level);
        const bool tutorial = std::string(level) == "Open Ground";
        if (tutorial)
            d.UseTutorialAutopilot();
        else
            d.UseAutopilot();
        d.Run(kWarmUp);
        ASSERT_EQ(d.result.outcome, "timeout") << "the drive ended during the warm-up";
        struct Seen {
            long count = 0;
            double firstAt = 0;
        };
        std::map<std::string, Seen> searches;  // "<kind>(<query>) by <who>"
        std::map<std::string, Seen> settingUp;  // the same, made by an Awake or a Start
        d.world->SetScanListener([&](const engine::World::SceneScan& s) {
            if (d.result.outcome != "timeout") return;  // the deciding frame opens the result screens
            auto& into = s.settingUp ? settingUp : searches;
            Seen& seen = into[std::string(s.kind) + "(" + s.query + ") by " + s.by];
            if (seen.count++ == 0) seen.firstAt = kWarmUp + d.result.seconds;
        });
        d.Run(tutorial ? 180.0 : 300.0);
        d.world->SetScanListener(nullptr);
        EXPECT_EQ(d.result.outcome, "success") << "the demo drive should pass";
        EXPECT_GT(d.result.seconds, 5.0) << "too short a drive to say anything";
        long total = 0;
        std::string who;
        for (const auto& [what, seen] : searches) {
            total += seen.count;
            who += "\n  " + what + ": " + std::to_string(seen.count) + " times, first at " +
                   std::to_string(seen.firstAt) + " s";
        }
        EXPECT_EQ(total, 0) << "searches once the level was under way:" << who;
        for (const auto& [what, seen] : settingUp)
            std::printf("[ set-up   ] %s: %s: %ld times, first at %.2f s\n", level, what.c_str(), seen.count, seen.firstAt);
    }
}
