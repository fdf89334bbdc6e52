// The scene loader: its request / pending / loading / loaded cycle, the requests it drops, restart
// and quit, the loads of the result screens going through it, and a bad build index.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ISceneFlow.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "menu/MainMenuCommunicator.h"
#include "menu/SceneConstants.h"
#include "menu/SceneLoaderUI.h"
#include "progression/LicenseLevelDataScriptable.h"
#include "progression/ResultScreenExits.h"
#include "tests/menu/MenuFixture.h"

namespace {

using engine::LogLevel;
using Script::LicenseLevel::ResultScreenExits;

// Asks for a scene from its Update in a chosen frame.
class Requester : public engine::Component {
public:
    SceneLoader* loader = nullptr;
    std::uint64_t atFrame = 0;
    int index = 0;
    void Update() override {
        // The loader is touched only in the matching frame, so the component can run earlier
        // frames with a null loader, as it does in the one test that uses it.
        if (gameObject().world().frameCount() == atFrame) loader->RequestSceneLoad(index, false);
    }
};

// Each test starts in the splash scene with a loader that has already run one frame. Listeners on
// the loader's four signals fill the lists and counters below, so a test can tell a load that was
// announced from one that completed. The tests drive time themselves: a request only records a
// wish, and a later Step() carries it out.
class SceneLoaderTest : public menutest::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        Open("Splash_template");
        loader = MakeLoader();
        loader->OnSceneLoadRequested.Add([this](int i) { requested.push_back(i); });
        loader->onSceneLoaded.Add([this](int i) { loaded.push_back(i); });
        loader->OnGameRestarted.Add([this] { ++restarts; });
        loader->OnGameQuitRequested.Add([this] { ++quits; });
        Step();  // the loader's first frame
    }

    SceneLoader* loader = nullptr;
    std::vector<int> requested;  // loads announced to the loading screen
    // Build indices in the order the loads completed. A load asked for without the loading screen
    // appears here but not in `requested`.
    std::vector<int> loaded;
    int restarts = 0;
    int quits = 0;
};

TEST_F(SceneLoaderTest, ARequestGoesThroughPendingAndLoadingToLoaded) {
    // The second argument asks for the loading screen. It matters to the checks on `requested`: a
    // request made with false loads its scene without being announced there.
    loader->RequestSceneLoad(SceneConstants::MainMenu, true);
    EXPECT_TRUE(SceneLoader::isLoading());
    EXPECT_TRUE(loader->loadPending());
    EXPECT_EQ(loader->requestedSceneIndex(), SceneConstants::MainMenu);
    EXPECT_EQ(Count(LogLevel::Normal, "I am loading new scene ......"), 1);
    EXPECT_TRUE(requested.empty()) << "nothing is announced before the load starts";

    // One step both starts and completes the load, so the checks below see the loader idle again,
    // while the announcement made on the way is kept in `requested`.
    Step();
    EXPECT_EQ(requested, std::vector<int>{1}) << "the loading screen hears of it when the load starts";
    EXPECT_FALSE(loader->loadPending());
    EXPECT_FALSE(loader->loadingScreenRequested()) << "the wish is used once";
    EXPECT_EQ(Active(), "Main_Menu_template") << "the load completes at the end of that frame";
    EXPECT_EQ(loaded, std::vector<int>{1});
    EXPECT_FALSE(SceneLoader::isLoading());
    // -1 means that no request is held. Zero could not serve, because it is the splash scene's
    // build index.
    EXPECT_EQ(loader->requestedSceneIndex(), -1);
    EXPECT_EQ(SceneLoader::currentSceneIndex(), 1);
    EXPECT_EQ(loader->previousSceneIndex(), 0) << "the splash was unloaded";
    EXPECT_EQ(Count(LogLevel::Normal, "scene loaded : Main_Menu_template"), 1);
    EXPECT_TRUE(world->FindObjectOfType<SceneLoader>()) << "the loader outlives the scene";
}

TEST_F(SceneLoaderTest, TheLoadStartsOnTheFrameAfterTheRequestWhateverRanFirst) {
    // A requester created before the loader: in the request's frame the loader's Update comes
    // after it, and must still wait a frame.
    auto* early = world->CreateObject("Early")->AddComponent<Requester>();
    // The fixture's loader must go so that its successor is created after the requester. The
    // pointer is cleared first, and the step lets the destruction finish before MakeLoader() runs.
    loader = nullptr;
    engine::Destroy(world->FindObjectOfType<SceneLoader>());
    Step();
    loader = MakeLoader();
    Step();
    early->loader = loader;
    early->index = SceneConstants::MainMenu;
    // The next step raises the frame count by one before the updates run: with a count of 4 now,
    // the request is made during frame 5 and the load has to wait for frame 6.
    early->atFrame = world->frameCount() + 1;
    Step();
    // This is still the request's own frame. A loader that acted on a request as soon as its
    // Update saw it would already have left the splash here.
    EXPECT_TRUE(loader->loadPending());
    EXPECT_EQ(Active(), "Splash_template");
    Step();
    EXPECT_EQ(Active(), "Main_Menu_template");
}

TEST_F(SceneLoaderTest, RequestsWhileOneIsUnderWayAreDropped) {
    struct Case {
        const char* what;
        int second;
    };
    // Both kinds matter: a repeat of the scene already asked for, and a different scene, which
    // must neither replace the first request nor queue behind it.
    const Case cases[] = {
        {"the same scene", SceneConstants::MainMenu},
        {"another scene", SceneConstants::GameScene},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loaded.clear();
        builds.clear();
        // In the second round the main menu is already the active scene, and it loads again all
        // the same. Requests are dropped because another is under way, not because their scene is
        // already open.
        loader->RequestSceneLoad(SceneConstants::MainMenu, false);
        loader->RequestSceneLoad(c.second, false);
        // More frames than one load needs, so a second request that had been queued instead of
        // dropped would have time to show up in `loaded` or `builds`.
        Step(3);
        EXPECT_EQ(loaded, std::vector<int>{SceneConstants::MainMenu}) << "only the first request loads";
        EXPECT_EQ(builds["gameScene"], 0);
    }
    // Two rounds with two requests each give 4 lines. The log is not cleared between the rounds,
    // and the line is written before a request is dropped.
    EXPECT_EQ(Count(LogLevel::Normal, "I am loading new scene ......"), 4) << "dropped requests are logged";
}

TEST_F(SceneLoaderTest, TwoQuickTapsOnRestartStartOneLoad) {
    // This first load asks for no loading screen, so it leaves `requested` empty. That is why the
    // list can be compared below without being cleared.
    loader->RequestSceneLoad(SceneConstants::GameScene, false);
    Step();
    ASSERT_EQ(Active(), "gameScene");
    builds.clear();
    loaded.clear();

    // A restart button in the level, bound to SceneLoaderUI as the result screens' buttons are.
    engine::ui::Canvas::SetScreenSize(800, 600);
    engine::GameObject* canvas = world->CreateObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::ui::EventSystem* events = MakeEventSystem();
    engine::GameObject* g = UiObject("Restart", canvas, {160, 60});
    g->AddComponent<engine::ui::Image>();
    auto* button = g->AddComponent<engine::ui::Button>();
    auto* ui = g->AddComponent<SceneLoaderUI>();
    // The button knows only the SceneLoaderUI beside it. No loader is handed to that component
    // here, yet its call has to reach the fixture's loader for the counters below to move.
    button->onClick.AddListener([ui] { ui->RestartGame(); });
    Step();  // the canvas is laid out
    // The middle of the 800 by 600 screen set above, where the button lies once the canvas has
    // been laid out.
    const glm::vec2 centre(400, 300);
    // Both taps come before the next step, so the second one finds the first one's request still
    // pending.
    events->Tap(centre);
    events->Tap(centre);
    Step(3);

    EXPECT_EQ(builds["gameScene"], 1) << "the level was built again once";
    EXPECT_EQ(loaded, std::vector<int>{SceneConstants::GameScene});
    EXPECT_EQ(requested, std::vector<int>{SceneConstants::GameScene}) << "one loading screen";
    // One line from the load that opened the level and one from each tap make 3.
    EXPECT_EQ(Count(LogLevel::Normal, "I am loading new scene ......"), 3) << "the dropped tap is logged";
    // The restart signal is raised for a tap even when the load it asks for is dropped, so
    // listeners must cope with hearing it twice for a single reload.
    EXPECT_EQ(restarts, 2) << "each tap still announces the restart";
}

TEST_F(SceneLoaderTest, RestartLoadsTheSceneThatIsRunning) {
    loader->RequestSceneLoad(SceneConstants::GameScene, false);
    Step();
    requested.clear();
    loader->RestartGame();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(loader->requestedSceneIndex(), SceneConstants::GameScene);
    Step();
    EXPECT_EQ(requested, std::vector<int>{SceneConstants::GameScene}) << "restarts show the loading screen";
    // Once for the load that opened the level and once for the restart. Restarting builds the
    // running scene afresh instead of resetting it in place.
    EXPECT_EQ(builds["gameScene"], 2);
}

TEST_F(SceneLoaderTest, QuitLeavesForTheMainMenuOnceUntilTheLoadCompletes) {
    loader->RequestSceneLoad(SceneConstants::GameScene, false);
    Step();
    loader->QuitGame();
    // The first call has set the quitting state, so this one returns without raising the quit
    // signal again.
    loader->QuitGame();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(SceneLoader::isQuitting());
    Step();
    EXPECT_EQ(Active(), "Main_Menu_template");
    EXPECT_EQ(requested, std::vector<int>{SceneConstants::MainMenu}) << "with the loading screen";
    EXPECT_FALSE(SceneLoader::isQuitting()) << "cleared by the completed load";
    // The completed load has cleared the quitting state, so a new quit counts again, even from the
    // main menu.
    loader->QuitGame();
    EXPECT_EQ(quits, 2);
    EXPECT_FALSE(ApplicationExit::WasRequested()) << "quitting a level does not close the game";
}

TEST_F(SceneLoaderTest, AsTheLevelsSceneFlowItReturnsToTheLevelList) {
    ISceneFlow* flow = world->FindObjectOfType<ISceneFlow>(true);
    ASSERT_EQ(flow, loader) << "the pause panel finds the loader as its scene flow";
    // Set to false first, so that the true found below can only come from
    // ReturnToLevelSelection().
    MainMenuCommunicator::LaskUnlockedLevel() = false;
    flow->ReturnToLevelSelection();
    Step();
    EXPECT_EQ(Active(), "Main_Menu_template");
    // The view to open is kept in static state of MainMenuCommunicator, not in the level's scene,
    // so it is still there after the menu scene has replaced the level.
    EXPECT_EQ(MainMenuCommunicator::UIViewToLoad(), static_cast<int>(EUIName::LevelSelection));
    EXPECT_TRUE(MainMenuCommunicator::LaskUnlockedLevel()) << "scrolled to the last unlocked level";
    EXPECT_EQ(requested, std::vector<int>{SceneConstants::MainMenu});
}

TEST_F(SceneLoaderTest, ABuildIndexOutsideTheListIsReportedAndDoesNotBlockLaterRequests) {
    loader->RequestSceneLoad(9, true);
    Step();
    EXPECT_EQ(Count(LogLevel::Error, "no scene with build index 9"), 1);
    EXPECT_TRUE(requested.empty()) << "no loading screen for a load that cannot happen";
    EXPECT_FALSE(SceneLoader::isLoading());
    // A refused load has to release the loader as a completed one does. If the bad request stayed
    // pending, this one would be dropped as a second request and the menu would never open.
    loader->RequestSceneLoad(SceneConstants::MainMenu, false);
    Step();
    EXPECT_EQ(Active(), "Main_Menu_template");
}

TEST_F(SceneLoaderTest, PopUpPanelsAreToldWhenTheSceneStartsChanging) {
    int told = 0;
    PanelsHandlerEvent::SceneIsBeingChangedEvent().Add([&] { ++told; });
    loader->RequestSceneLoad(SceneConstants::MainMenu, false);
    // The request alone tells the panels nothing. They hear of the change in the step that starts
    // the load, and they hear of it even though no loading screen was asked for.
    EXPECT_EQ(told, 0);
    Step();
    EXPECT_EQ(told, 1);
}

TEST_F(SceneLoaderTest, AStartInAnotherSceneRestartsThatScene) {
    engine::Destroy(loader);
    Step();
    Open("gameScene");
    // A new loader has made no load of its own, so it has to take the scene that is already open
    // as the current one. Otherwise the restart would go to the splash.
    loader = MakeLoader();
    Step();
    EXPECT_EQ(SceneLoader::currentSceneIndex(), SceneConstants::GameScene);
    loader->RestartGame();
    Step();
    // The single build is the one from SetUp().
    EXPECT_EQ(builds["Splash_template"], 1) << "the splash is not loaded again";
    // Opened once by the test and built once more by the restart.
    EXPECT_EQ(builds["gameScene"], 2);
}

// A level's request carries its selection into the scene's load; the loader keeps it for a
// restart, drops it with a refused request, and a scene asked for without one gets none.
TEST_F(SceneLoaderTest, ALevelsSelectionTravelsWithItsRequestIntoTheSceneAndARestart) {
    using Script::LicenseLevel::LevelSelection;
    using LevelRef = Script::LicenseLevel::LevelStateData::LevelRef;
    auto level = [](const char* name) {
        auto l = std::make_shared<Script::LicenseLevel::LicenseLevelDataScriptable>();
        l->levelName = name;
        return LevelSelection{{}, LevelRef(l)};
    };
    std::vector<std::string> handed;  // what each built scene's load was given
    auto record = [&handed](engine::World&, engine::Scene& scene) {
        // A scene loaded without a selection gives a null pointer here, which is recorded as
        // "none".
        const auto* selection = scene.LoadArgument<LevelSelection>();
        handed.push_back(selection ? selection->level->levelName : "none");
    };
    hooks["gameScene"] = record;
    hooks["Main_Menu_template"] = record;

    const LevelSelection ring = level("Ring Road");
    loader->RequestSceneLoad(SceneConstants::GameScene, true, ring);
    loader->RequestSceneLoad(SceneConstants::MainMenu, true, level("Old City"));  // dropped: one at a time
    // The dropped request must not leave its selection behind: keeping "Old City" here would send
    // the first request's scene the wrong level.
    EXPECT_TRUE(loader->requestedSelection() == ring);
    Step(2);
    EXPECT_TRUE(loader->currentSelection() == ring);
    EXPECT_FALSE(loader->requestedSelection()) << "the request is done";

    // No selection is passed; the loader hands over the one it kept from the last load.
    loader->RestartGame();
    Step(2);
    loader->RequestSceneLoad(SceneConstants::MainMenu, true);
    Step(2);
    EXPECT_FALSE(loader->currentSelection()) << "the menu plays no level";
    // One entry per build: the first load, the restart and the menu. "Old City" is missing because
    // its request never became a load.
    EXPECT_EQ(handed, (std::vector<std::string>{"Ring Road", "Ring Road", "none"}));
}

// The result screens' ways out, with and without a scene loader.
TEST_F(SceneLoaderTest, ResultScreensLoadThroughTheLoaderWhileThereIsOne) {
    // The level's record, and the selection the result screens hand its scene.
    const auto owned = std::make_shared<Script::LicenseLevel::LicenseLevelDataScriptable>();
    // The selection refers to this same record, so the change to sceneToLoad near the end is seen
    // through it without making a new selection.
    Script::LicenseLevel::LicenseLevelDataScriptable& level = *owned;
    const Script::LicenseLevel::LevelSelection selection{{}, Script::LicenseLevel::LevelStateData::LevelRef(owned)};
    level.levelName = "Ring Road";
    level.sceneToLoad = SceneConstants::GameScene;
    level.levelImage = "cards/ring";
    ASSERT_TRUE(ResultScreenExits::HasSceneRequest());

    EXPECT_TRUE(ResultScreenExits::LoadLevelScene(selection));
    // True again although the loader drops the repeat: the result says that the level's scene
    // could be asked for, not that this call started a load.
    EXPECT_TRUE(ResultScreenExits::LoadLevelScene(selection)) << "a second tap";
    // The level's picture is handed over during the call itself, before any frame has run, so it
    // is ready when the loading screen appears.
    EXPECT_EQ(Script::LicenseLevel::MenuHandOver::imageLoad(), "cards/ring");
    Step(2);
    EXPECT_EQ(builds["gameScene"], 1) << "serialised like every request";
    EXPECT_EQ(requested, std::vector<int>{SceneConstants::GameScene}) << "with the loading screen";

    EXPECT_TRUE(ResultScreenExits::LoadLevelSelection());
    Step();
    EXPECT_EQ(Active(), "Main_Menu_template");
    EXPECT_EQ(MainMenuCommunicator::UIViewToLoad(), static_cast<int>(EUIName::LevelSelection));

    level.sceneToLoad = 12;
    // An index outside the build list is refused here at once, with an error that names the
    // level's bad scene, so no step is needed before the check.
    EXPECT_FALSE(ResultScreenExits::LoadLevelScene(selection));
    EXPECT_EQ(Count(LogLevel::Error, "names scene 12"), 1);
}

TEST_F(SceneLoaderTest, WithoutTheLoaderResultScreensLoadDirectly) {
    engine::Destroy(loader);
    // Destruction has to finish before the check below, since it is the loader's going that
    // withdraws the request hook.
    Step();
    EXPECT_FALSE(ResultScreenExits::HasSceneRequest()) << "the loader took its request away";
    // The level's record, and the selection the result screens hand its scene.
    const auto owned = std::make_shared<Script::LicenseLevel::LicenseLevelDataScriptable>();
    Script::LicenseLevel::LicenseLevelDataScriptable& level = *owned;
    const Script::LicenseLevel::LevelSelection selection{{}, Script::LicenseLevel::LevelStateData::LevelRef(owned)};
    level.sceneToLoad = SceneConstants::GameScene;
    // With no hook to go through, the call still succeeds and the scene is open after one step.
    EXPECT_TRUE(ResultScreenExits::LoadLevelScene(selection));
    Step();
    EXPECT_EQ(Active(), "gameScene");
}

}  // namespace
