// A steady frame of a driven level searches nothing: whatever waits for the player's car, its
// input or the camera learnt of it once, or searches again only after the world's registry
// changed. A steady frame is one after which and before which nothing was created, destroyed,
// enabled or (de)activated; on those no code may search the scene.
#include <gtest/gtest.h>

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
