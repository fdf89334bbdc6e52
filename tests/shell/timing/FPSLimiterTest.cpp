// The frame-rate switch.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "shell/timing/FPSLimiter.h"

namespace {

TEST(FPSLimiterTest, KeepsAskingForItsFrameRate) {
    engine::World world;
    auto* limiter = world.CreateObject("Limiter")->AddComponent<FPSLimiter>();
    EXPECT_EQ(limiter->frameRate, 60);
    limiter->frameRate = 30;
    // The rate reaches the world on a step and is written again on the next one, so a value set
    // elsewhere, here 120, lasts only until then.
    world.Step(1.0f / 60);
    EXPECT_EQ(world.targetFrameRate, 30);
    world.targetFrameRate = 120;  // something else changed it
    world.Step(1.0f / 60);
    EXPECT_EQ(world.targetFrameRate, 30);
}

}  // namespace
