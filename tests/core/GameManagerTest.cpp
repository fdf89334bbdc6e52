/*
 * Checks that pausing through GameManager stops game time before listeners hear of it, and that a
 * camera view change reaches each listener in the order it was sent.
 */
#include "core/GameManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

class GameManagerTest : public ::testing::Test {
protected:

    engine::World world;
};

TEST_F(GameManagerTest, PauseStopsGameTimeAndAnnouncesIt) {
    std::vector<std::pair<bool, float>> seen;  // paused flag and the time scale the listener saw
    // The time scale is read inside the listener, so the pairs {true, 0} and {false, 1} show that
    // it had already changed when the event went out.
    GameManager::OnGamePaused().AddListener(
        [&seen](bool paused) { seen.emplace_back(paused, engine::Time::timeScale()); });

    GameManager::Pause(true);
    EXPECT_TRUE(GameManager::IsGamePaused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    const double before = engine::Time::time();
    // The world does step a frame here; game time stands still because the scale is 0.
    world.Step(1.0f / 60);
    EXPECT_DOUBLE_EQ(engine::Time::time(), before) << "paused game time does not advance";

    GameManager::Pause(false);
    EXPECT_FALSE(GameManager::IsGamePaused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    EXPECT_EQ(seen, (std::vector<std::pair<bool, float>>{{true, 0.0f}, {false, 1.0f}}));
}

TEST_F(GameManagerTest, CameraViewChangesReachEveryListener) {
    // Two separate lists show that the first listener does not use up the event before the second
    // gets it.
    std::vector<int> a, b;
    GameManager::OnCameraViewChanged().Add([&a](int preset) { a.push_back(preset); });
    GameManager::OnCameraViewChanged().Add([&b](int preset) { b.push_back(preset); });
    GameManager::NotifyCameraViewChanged(2);
    GameManager::NotifyCameraViewChanged(3);
    EXPECT_EQ(a, (std::vector<int>{2, 3}));
    EXPECT_EQ(b, (std::vector<int>{2, 3}));
}

}  // namespace
