/*
 * Checks two components that act across scene loads: one switches the screen sleep setting by
 * scene name, the other carries its object over to the next scene. The sleep setting is static, so
 * the fixture resets it before and after each test.
 */
#include "shell/lifecycle/MobileNeverSleep.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "shell/lifecycle/DonotDestroy.h"
#include "shell/util/KelmoConstants.h"
#include "shell/lifecycle/ScreenSleep.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class SceneKeepersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScreenSleep::SetSleepTimeout(ScreenSleep::Timeout::SystemSetting);
        // The builder adds nothing and reports success, so after a load the test's own surviving
        // objects are what is left to look at.
        world.SetSceneBuilder([](const std::string&, engine::World&, engine::Scene&) { return true; });
    }
    void TearDown() override { ScreenSleep::SetSleepTimeout(ScreenSleep::Timeout::SystemSetting); }
    void Load(const std::string& scene) {
        world.LoadScene(scene);
        world.Step(kFrame);
    }

    engine::World world;
};

TEST_F(SceneKeepersTest, ScreenStaysOnOnlyWhileTheGameSceneIsLoaded) {
    engine::GameObject* g = world.CreateObject("App");
    // Without this the first load would take the watcher away with its scene, and the later loads
    // would go unnoticed.
    g->AddComponent<DonotDestroy>();
    g->AddComponent<MobileNeverSleep>();

    Load(KelmoConstants::SceneNames::GameScene);
    EXPECT_EQ(ScreenSleep::sleepTimeout(), ScreenSleep::Timeout::NeverSleep);
    Load(KelmoConstants::SceneNames::MainScene);
    EXPECT_EQ(ScreenSleep::sleepTimeout(), ScreenSleep::Timeout::SystemSetting);
    Load(KelmoConstants::SceneNames::GameScene);
    EXPECT_EQ(ScreenSleep::sleepTimeout(), ScreenSleep::Timeout::NeverSleep);
}

TEST_F(SceneKeepersTest, DonotDestroyKeepsItsObjectAndAsksForSixtyFrames) {
    engine::GameObject* kept = world.CreateObject("Music");
    kept->AddComponent<DonotDestroy>();
    // References are used because the load destroys "Plain"; a raw pointer could not be asked
    // whether its object still exists.
    engine::Ref<engine::GameObject> keptRef(kept);
    engine::Ref<engine::GameObject> plain(world.CreateObject("Plain"));
    EXPECT_EQ(world.targetFrameRate, 60);

    Load(KelmoConstants::SceneNames::MainScene);
    EXPECT_FALSE(keptRef.IsNull());
    EXPECT_TRUE(plain.IsNull());
}

TEST_F(SceneKeepersTest, DestroyedWatcherNoLongerFollowsLoads) {
    auto* watcher = world.CreateObject("Watcher")->AddComponent<MobileNeverSleep>();
    engine::Destroy(watcher);
    // The frame lets the destruction take effect before the scene is loaded.
    world.Step(kFrame);
    Load(KelmoConstants::SceneNames::GameScene);
    EXPECT_EQ(ScreenSleep::sleepTimeout(), ScreenSleep::Timeout::SystemSetting);
}

}  // namespace
