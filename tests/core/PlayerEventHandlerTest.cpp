/*
 * Checks that the shared instance is claimed on a component's first frame and that a later
 * component is destroyed on its own first frame without replacing it.
 */
#include "core/PlayerEventHandler.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class PlayerEventHandlerTest : public ::testing::Test {
protected:
    engine::World world;
};

TEST_F(PlayerEventHandlerTest, PlayerEventHandlerStoresTheFirstOnItsFirstFrame) {
    auto* first = world.CreateObject("A")->AddComponent<PlayerEventHandler>();
    EXPECT_EQ(PlayerEventHandler::GetInstance(), nullptr) << "stored on the first frame, not at creation";
    world.Step(kFrame);
    EXPECT_EQ(PlayerEventHandler::GetInstance(), first);

    // Held through a Ref because the object is expected to die: the Ref then reads as null, where
    // a raw pointer would dangle.
    engine::Ref<PlayerEventHandler> second(world.CreateObject("B")->AddComponent<PlayerEventHandler>());
    world.Step(kFrame);
    EXPECT_TRUE(second.IsNull());
    EXPECT_EQ(PlayerEventHandler::GetInstance(), first);
}

}  // namespace
