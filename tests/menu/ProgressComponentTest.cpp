// The loading screen: what a load request shows, the bar on real time, the scenes it skips, the
// panel going after the load, and the transition scene's loading manager.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/LoadSceneManager.h"
#include "menu/SceneConstants.h"
#include "progression/MenuHandOver.h"
#include "shell/util/KelmoConstants.h"
#include "tests/menu/MenuFixture.h"

namespace {

using Script::LicenseLevel::MenuHandOver;

// A loading screen as a scene authors it: a panel holding a bar, its label and a level picture.
struct LoadingScreen {
    // The pointers are borrowed: the world owns the objects, and copying this struct copies no
    // screen.
    ProgressComponent* progress = nullptr;
    engine::GameObject* panel = nullptr;
    engine::ui::Slider* slider = nullptr;
    engine::ui::Text* label = nullptr;
    engine::ui::Image* picture = nullptr;
};

// Each case starts in the splash scene with a loader and one persistent screen that follows it.
// Cases ask the loader for a scene, step frames and read the screen; the two counters record the
// events that end a loading.
class ProgressComponentTest : public menutest::MenuFixture {
protected:
    void SetUp() override {
        // The base goes first: it makes the world and the scene builder that the lines below use.
        MenuFixture::SetUp();
        Open("Splash_template");
        loader = MakeLoader();
        // Persistent, so the screen outlives the scene change and can still be checked after the
        // load.
        screen = MakeScreen(true);
        ProgressComponent::onLoadingComplete().Add([this] { ++completed; });
        ProgressComponent::onLoadingPanelDeactivate().Add([this] { ++deactivated; });
        // One frame lets the components start before a case makes its first request.
        Step();
    }

    // The component sits on the root, outside the panel it shows and hides. `followLoader` decides
    // whether the screen reacts to the loader's requests; a screen that is driven directly passes
    // false.
    LoadingScreen MakeScreen(bool persistent, bool followLoader = true) {
        LoadingScreen s;
        engine::GameObject* root = world->CreateObject("LoadingScreen");
        if (persistent) engine::DontDestroyOnLoad(root);
        root->AddComponent<engine::ui::Canvas>();
        world->BeginBatch();  // wired before the component is created, as a scene file is
        s.panel = UiObject("Panel", root, {1280, 720});
        // Hidden from the start, so an active panel in a case means that a request showed it.
        s.panel->SetActive(false);
        s.slider = UiObject("Bar", s.panel, {600, 20})->AddComponent<engine::ui::Slider>();
        s.label = UiObject("Percent", s.panel, {200, 40})->AddComponent<engine::ui::Text>();
        s.picture = UiObject("Picture", s.panel, {400, 225})->AddComponent<engine::ui::Image>();
        s.progress = root->AddComponent<ProgressComponent>();
        s.progress->slider = s.slider;
        s.progress->percentage = s.label;
        s.progress->levelImage = s.picture;
        s.progress->loadingPanel = s.panel;
        // Two seconds give a bar speed of 1 / 2 = 0.5 per second, the base of the timings in the
        // cases.
        s.progress->timeToLoad = 2.0f;
        // Leaving a scene on this list shows no panel and runs no bar.
        s.progress->loadingSkipLevels = {SceneConstants::TransitionScene};
        s.progress->followSceneLoader = followLoader;
        world->EndBatch();
        return s;
    }

    SceneLoader* loader = nullptr;
    LoadingScreen screen;
    LoadingScreen transition;  // the transition scene's own screen
    int completed = 0;
    int deactivated = 0;
};

TEST_F(ProgressComponentTest, ALoadRequestShowsThePanelAndRunsTheBarOnRealTime) {
    MenuHandOver::imageLoad() = "cards/market";
    // A leftover value: unless the request resets the bar, it would stand near 0.95 after half a
    // second instead of 0.25.
    screen.slider->SetValueWithoutNotify(0.7f);
    loader->RequestSceneLoad(SceneConstants::GameScene, true);
    world->SetTimeScale(0.0f);  // the pause panel's restart: the game is still paused
    Step();
    EXPECT_TRUE(screen.panel->activeSelf());
    EXPECT_TRUE(screen.progress->isLoading());
    EXPECT_FLOAT_EQ(screen.progress->speed(), 0.5f) << "1 / timeToLoad";
    EXPECT_EQ(screen.picture->sprite, "cards/market");
    EXPECT_TRUE(screen.picture->gameObject().activeSelf());

    StepSeconds(0.5f);
    // The tolerance covers one frame of movement, 0.5 / 60 = 0.0083.
    EXPECT_NEAR(screen.slider->value(), 0.25f, 0.01f) << "the bar moves while time is stopped";
    EXPECT_EQ(screen.label->text, std::to_string(static_cast<int>(screen.slider->value() * 100)) + " %");
    EXPECT_EQ(completed, 0);
    // Together with the half second above this makes 2.1 seconds, just past the 2 the bar needs,
    // so it must stop at 1.
    StepSeconds(1.6f);
    EXPECT_FLOAT_EQ(screen.slider->value(), 1.0f);
    EXPECT_EQ(screen.label->text, "100 %");
    EXPECT_EQ(completed, 1) << "raised once, when full";
    EXPECT_FALSE(screen.progress->isLoading());
}

TEST_F(ProgressComponentTest, TheLabelShowsTheTruncatedPercentage) {
    // The values tell truncation from rounding: 0.999 would round to 100 % and 0.456 to 46 %. Only
    // a full bar may read 100 %.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0 %"}, {0.999f, "99 %"}, {0.456f, "45 %"}, {1.0f, "100 %"}};
    for (const auto& [value, text] : cases) {
        screen.progress->SetPercentage(value);
        EXPECT_EQ(screen.label->text, text) << value;
    }
}

TEST_F(ProgressComponentTest, ThePanelGoesTimeToLoadSecondsAfterTheLoad) {
    loader->RequestSceneLoad(SceneConstants::MainMenu, true);
    Step();
    ASSERT_EQ(Active(), "Main_Menu_template");
    // The new scene is active after one frame, yet the panel stays for timeToLoad: still up at 1.9
    // seconds, gone by 2.1.
    StepSeconds(1.9f);
    EXPECT_TRUE(screen.panel->activeSelf());
    EXPECT_EQ(deactivated, 0);
    StepSeconds(0.2f);
    EXPECT_FALSE(screen.panel->activeSelf());
    EXPECT_EQ(deactivated, 1);
}

TEST_F(ProgressComponentTest, LeavingASkippedSceneShowsNoPanel) {
    loader->RequestSceneLoad(SceneConstants::TransitionScene, false);
    Step();
    ASSERT_EQ(Active(), "Scene_Transition_template");
    // Longer than timeToLoad, so whatever the first load raises is over, and the reset counter
    // below counts the second load alone.
    StepSeconds(2.5f);
    deactivated = 0;

    loader->RequestSceneLoad(SceneConstants::GameScene, true);
    Step();
    EXPECT_EQ(Active(), "gameScene");
    EXPECT_FALSE(screen.panel->activeSelf());
    EXPECT_FALSE(screen.progress->isLoading()) << "no bar runs either";
    EXPECT_EQ(screen.label->text, "0 %") << "the screen was still reset";
    StepSeconds(2.1f);
    EXPECT_EQ(deactivated, 1) << "the level list still hears that the loading is over";
}

TEST_F(ProgressComponentTest, ALoadWithoutTheLoadingScreenShowsNothing) {
    loader->RequestSceneLoad(SceneConstants::MainMenu, false);
    Step();
    EXPECT_FALSE(screen.panel->activeSelf());
    EXPECT_FALSE(screen.progress->isLoading());
}

TEST_F(ProgressComponentTest, WithoutALevelPictureThePictureIsHidden) {
    MenuHandOver::imageLoad() = "cards/market";
    loader->RequestSceneLoad(SceneConstants::GameScene, true);
    Step();
    // Lets the first loading end, with its 2 seconds, before the picture is cleared and the next
    // request made.
    StepSeconds(2.5f);
    MenuHandOver::imageLoad().clear();
    loader->RequestSceneLoad(SceneConstants::MainMenu, true);
    Step();
    EXPECT_FALSE(screen.picture->gameObject().activeSelf()) << "no stale picture of the last level";
}

TEST_F(ProgressComponentTest, SetProgressBarRestartsTheBar) {
    // The argument is the time to fill in seconds: a quarter second of 0.5 fills half the bar.
    screen.progress->SetProgressBar(0.5f);
    StepSeconds(0.25f);
    EXPECT_NEAR(screen.slider->value(), 0.5f, 0.02f);
    // Restarting in mid-run drops the bar to 0 at once, before any frame. The abandoned run raises
    // no completion, which is why the count at the end is 1.
    screen.progress->SetProgressBar(1.0f);
    EXPECT_EQ(screen.slider->value(), 0.0f);
    StepSeconds(0.5f);
    EXPECT_NEAR(screen.slider->value(), 0.5f, 0.02f);
    // Zero cannot give a speed of 1 / time, so the bar is filled and the completion raised within
    // the call.
    screen.progress->SetProgressBar(0.0f);
    EXPECT_EQ(screen.slider->value(), 1.0f) << "no time: full at once";
    EXPECT_EQ(completed, 1);
}

TEST_F(ProgressComponentTest, TheTransitionSceneRunsItsBarThenLoadsTheChosenScene) {
    MenuHandOver::imageLoad() = "cards/ring";
    MenuHandOver::scenetLoad() = SceneConstants::GameScene;
    // Runs while the scene is being built, so the scene arrives with its own screen and manager.
    hooks["Scene_Transition_template"] = [this](engine::World&, engine::Scene&) {
        // Neither persistent nor following the loader: the manager drives this bar, and its own
        // load request must not restart it.
        LoadingScreen own = MakeScreen(false, false);
        // MakeScreen leaves the panel hidden, and this screen does not answer the loader's
        // requests.
        own.panel->SetActive(true);
        transition = own;
        world->CreateObject("Transition")->AddComponent<LoadSceneManager>()->progress = own.progress;
    };
    loader->RequestSceneLoad(SceneConstants::TransitionScene, false);
    Step();
    ASSERT_EQ(Active(), "Scene_Transition_template");
    Step();  // its first frame
    EXPECT_EQ(transition.picture->sprite, "cards/ring");
    // The manager's own duration replaces the timeToLoad of 2 seconds, which would give 0.5.
    EXPECT_FLOAT_EQ(transition.progress->speed(), 1.0f) << "one second";
    StepSeconds(0.9f);
    EXPECT_EQ(Active(), "Scene_Transition_template");
    EXPECT_GT(transition.slider->value(), 0.85f) << "not reset by the request it makes itself";
    // About 1.1 seconds in all, past the one second of the bar, so the manager has asked for the
    // chosen scene.
    StepSeconds(0.2f);
    EXPECT_EQ(Active(), "gameScene");
    EXPECT_FALSE(screen.panel->activeSelf()) << "leaving the transition scene shows no second screen";
}

TEST_F(ProgressComponentTest, ATransitionTakesItsSceneByIndexOrByNameOnce) {
    struct Case {
        const char* what;
        int index;
        const char* name;
        int expected;
    };
    // A build index comes before a name, a name is looked up in the build list, and -1 means that
    // there is no scene to go to.
    const Case cases[] = {
        {"by build index", SceneConstants::GameScene, "", SceneConstants::GameScene},
        {"the index wins", SceneConstants::GameScene, "Main_Menu_template", SceneConstants::GameScene},
        {"by name", -1, "Main_Menu_template", SceneConstants::MainMenu},
        {"an unknown name", -1, "Nowhere", -1},
        {"nothing chosen", -1, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuHandOver::scenetLoad() = c.index;
        KelmoConstants::SceneNames::SceneToLoad() = c.name;
        EXPECT_EQ(LoadSceneManager::TakeChosenScene(*world), c.expected);
        // The second call also shows that both values are cleared: in "the index wins" a name left
        // behind would now give the main menu.
        EXPECT_EQ(LoadSceneManager::TakeChosenScene(*world), -1) << "used once";
    }
    // Once for two calls, since the first clears the unknown name; an empty name is not reported
    // this way.
    EXPECT_EQ(Count(engine::LogLevel::Error, "'Nowhere' to go on to is not in the build list"), 1);
}

TEST_F(ProgressComponentTest, ATransitionWithNoChosenSceneGoesToTheMainMenu) {
    hooks["Scene_Transition_template"] = [this](engine::World&, engine::Scene&) {
        // No progress is assigned and no scene chosen, so there is no bar to wait for and the main
        // menu is reached within three frames.
        world->CreateObject("Transition")->AddComponent<LoadSceneManager>();
    };
    loader->RequestSceneLoad(SceneConstants::TransitionScene, false);
    Step(3);
    EXPECT_EQ(Active(), "Main_Menu_template");
    EXPECT_EQ(Count(engine::LogLevel::Warning, "no scene was chosen"), 1);
}

}  // namespace
