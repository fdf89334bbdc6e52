// Whole-game flows played by taps through the real content: from the splash to the main menu, the
// state and level screens, a level driven to its end, the result screen's ways on (next level,
// restart after a failure, back to the level list), and the back key on the menu's panels.

#include <gtest/gtest.h>

#include <string>

#include "ads/AdView.h"
#include "controls/GearPointHolder.h"
#include "controls/GearValueGetter.h"
#include "controls/OnScreenControlsSave.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "shell/audio/MusicPlayer.h"
#include "shell/panels/ScenePanelsManager.h"
#include "core/SettingUI.h"
#include "dashboard/VehicleMaterialUpdater.h"
#include "engine/render/MeshRenderer.h"
#include "garage/VehicleColorUpdater.h"
#include "garage/VehicleSelectionManager.h"
#include "hints/GamePlayUIHelperChildObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PressButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/UIView.h"
#include "menu/MainMenuFlow.h"
#include "menu/SceneConstants.h"
#include "progression/LevelGroupController.h"
#include "progression/LevelSelection.h"
#include "progression/LevelSetter.h"
#include "rules/PlayerGameManager.h"
#include "selection/LevelSelectionUI.h"
#include "selection/StateSelectionUI.h"
#include "menu/ChoicePanelControl.h"
#include "shell/save/SaveKeys.h"
#include "tests/flows/FlowFixture.h"
#include "vehicle/DemoRoute.h"

namespace {

using engine::ui::UIView;

// Adds the menu routes and lookups the flows share. The usual order is ReachMainMenu, PlayLevel,
// DriveWithAutopilot before another Step, then DriveToTheEnd. An ASSERT inside one of these
// helpers ends that helper and not the test that called it, so the first failure reported is the
// one to read.
class GameFlowTest : public flows::FlowFixture {
protected:
    MainMenuFlow* Menu() const { return world->FindObjectOfType<MainMenuFlow>(); }
    UIView* View(EUIName v) const { return Menu() ? Menu()->View(v) : nullptr; }
    // Also false when there is no menu or no such view, so a false result alone does not show that
    // the menu is up.
    bool Shows(EUIName v) const {
        const UIView* view = View(v);
        return view && view->IsVisible();
    }
    // The loading screen that outlives the scenes.
    ProgressComponent* LoadingScreen() const {
        // followSceneLoader tells this screen from the transition scene's own ProgressComponent,
        // which has it off.
        for (auto* p : world->FindObjectsOfType<ProgressComponent>(true))
            if (p->followSceneLoader) return p;
        return nullptr;
    }
    bool LoadingPanelShown() const {
        const ProgressComponent* p = LoadingScreen();
        return p && p->loadingPanel && p->loadingPanel->activeSelf();
    }
    // The index of the first level layout found active in the scene, or -1 when none is: Market
    // Road gives 2 and Ring Road 3.
    int ActiveLayout() const {
        for (auto* g : world->FindObjectsOfType<Script::LicenseLevel::LevelGroupController>(true))
            if (g->gameObject().activeInHierarchy()) return g->MyLevelIndex();
        return -1;
    }

    // Splash, then the main menu on its main view.
    void ReachMainMenu() {
        // StartGame answers the privacy questions in advance, so the splash needs no taps; the 3 s
        // limit below covers its two seconds.
        StartGame();
        ASSERT_EQ(Active(), "Splash_template");
        ASSERT_TRUE(WaitForScene("Main_Menu_template", 3.0f)) << "the splash goes on by itself";
        // WaitForScene returns in the frame the scene changes; one more frame lets the menu bring
        // up its main view.
        Step();
        ASSERT_TRUE(Shows(EUIName::MainMenu));
    }
    // From the main view through the state list to a level's card; the level's scene loads.
    void PlayLevel(const std::string& level) {
        Tap(ButtonNamed("PlayButton"));
        Step(20);
        ASSERT_TRUE(Shows(EUIName::StateSelection));
        auto* delhi = world->FindObjectOfType<Script::LicenseLevel::StateSelectionUI>();
        ASSERT_NE(delhi, nullptr) << "the state list has a card";
        // On the first run the tutorial covers the screen; a tap on the card closes it.
        for (int tries = 0; tries < 2 && !Shows(EUIName::LevelSelection); ++tries) {
            // With the tutorial up the first tap closes it and the second opens the levels;
            // without it the loop ends after one tap.
            Tap(delhi->levelSelectionButton.Get());
            Step(20);
        }
        ASSERT_TRUE(Shows(EUIName::LevelSelection));
        Script::LicenseLevel::LevelSelectionUI* card = nullptr;
        for (auto* c : world->FindObjectsOfType<Script::LicenseLevel::LevelSelectionUI>())
            if (c->level() && c->level()->levelName == level) card = c;
        ASSERT_NE(card, nullptr) << "no card for " << level;
        // A card that is not interactable ignores the tap, and that shows as a timeout on the next
        // line. Later levels therefore need UnlockDelhiUpTo first.
        Tap(card->levelSelectionButton.Get());
        // Returns in the frame the game scene became active, with no further step, because the
        // autopilot has to be attached in that frame.
        ASSERT_TRUE(WaitForScene("gameScene", 2.0f));
    }
    // Waits for the level's end (success or failure) while its demo drive runs.
    bool DriveToTheEnd(float maxSeconds) {
        // Without a handler there is no end to wait for, so this fails at once instead of running
        // out maxSeconds.
        auto* outcome = GlobalTrafficRuleEventHandler::Instance();
        if (!outcome) return false;
        bool ended = false;
        outcome->onLevelFinish.Add([&ended](EGameState) { ended = true; });
        // True means that the level ended, passed or failed; the caller reads GameState for which.
        // False means time ran out.
        return StepUntil([&] { return ended; }, maxSeconds);
    }
};

TEST_F(GameFlowTest, AFreshStartGoesFromTheSplashToTheMainView) {
    StartGame();
    Step();
    EXPECT_FALSE(LoadingPanelShown());
    // With the frame above this makes 1 + 114 = 115 frames, five short of two seconds at 60 frames
    // a second; the 0.5 s wait after it then covers the change.
    StepSeconds(1.9f);
    EXPECT_EQ(Active(), "Splash_template") << "two seconds of splash";
    ASSERT_TRUE(WaitForScene("Main_Menu_template", 0.5f));
    Step();
    EXPECT_FALSE(LoadingPanelShown()) << "the splash is left without the loading screen";
    EXPECT_TRUE(Shows(EUIName::MainMenu));
    EXPECT_FALSE(Shows(EUIName::StateSelection));
    EXPECT_FALSE(Shows(EUIName::LevelSelection));
    EXPECT_NE(SceneLoader::Instance(), nullptr) << "the loader the splash made is still there";
    EXPECT_NE(LoadingScreen(), nullptr);
    StepSeconds(1.0f);  // the music has cross-faded to the menu's
    ASSERT_NE(MusicPlayer::Instance(), nullptr);
    const engine::audio::AudioSource* music = MusicPlayer::Instance()->source();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->clip, nullptr);
    EXPECT_EQ(music->clip->name(), "MainMenuMusic");
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(GameFlowTest, APassedLevelsNextLevelButtonLoadsTheNextLevel) {
    UnlockDelhiUpTo("Market Road");
    ReachMainMenu();
    PlayLevel("Market Road");
    EXPECT_TRUE(LoadingPanelShown()) << "the level loads behind the loading screen";
    ASSERT_NE(DriveWithAutopilot(), nullptr);
    Step();
    EXPECT_EQ(ActiveLayout(), 2);
    StepSeconds(1.2f);
    EXPECT_FALSE(LoadingPanelShown()) << "gone a second after the load";
    ASSERT_NE(MusicPlayer::Instance(), nullptr) << "the music outlives the menu";

    ASSERT_TRUE(DriveToTheEnd(90.0f)) << "the demo drive finishes Market Road";
    // LevelNeutral is what a level without a broken rule still reads at its end; the failed flow
    // reads LevelFailed from the same field.
    EXPECT_EQ(GlobalTrafficRuleEventHandler::Instance()->gamePlayData.GameState, EGameState::LevelNeutral)
        << "no rule was broken";
    EXPECT_FALSE(MusicPlayer::Instance()->source()->isPlaying()) << "the result screen has the stage";
    // The lookup assigns next inside the wait, so the frame that finds the button also leaves the
    // pointer for the tap.
    engine::ui::Button* next = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] { return (next = ButtonBoundTo("GameoverUIHandler", "LoadNextLevel")) != nullptr; }, 5.0f))
        << "the success panel offers the next level";
    Step(30);  // the panel has animated in
    // The next level plays in the same gameScene, so the scene's name cannot show the reload. A
    // different car pointer does, with the null check covering frames in which there is no car.
    CarController* oldCar = Car();
    Tap(next);
    ASSERT_TRUE(StepUntil([&] { return Car() && Car() != oldCar; }, 2.0f))
        << "the game scene was built again";
    EXPECT_EQ(SelectedLevel(), "Ring Road");
    Step();
    EXPECT_EQ(ActiveLayout(), 3) << "the next level's layout";
    EXPECT_TRUE(LoadingPanelShown());
    // Read back from the catalogue after the next level has loaded, so this is the kept record and
    // not the result screen's figures.
    const Script::LicenseLevel::LevelSave saved =
        Script::LicenseLevel::LevelCatalogue::FindLevel(
            *Script::LicenseLevel::LevelCatalogue::FindState("Delhi"), "Market Road")
            ->GetSave();
    EXPECT_EQ(saved.totalStars, 3);
    // kNoTime stands for no recorded time, so a lower value shows that the drive's time was kept.
    EXPECT_LT(saved.fastTime, Script::LicenseLevel::LevelSave::kNoTime);
}

TEST_F(GameFlowTest, AFailedLevelsRestartButtonPlaysItAgain) {
    UnlockDelhiUpTo("Market Road");
    ReachMainMenu();
    PlayLevel("Market Road");
    // The demonstration forgets the left indicator before the left turn.
    for (auto* route : world->FindObjectsOfType<DemoRoute>(true))
        for (DemoRoute::Point& p : route->points)
            if (p.action == "SignalLeft") p.action.clear();
    // The route is edited before the autopilot is attached, so the drive starts with the changed
    // points.
    ASSERT_NE(DriveWithAutopilot(), nullptr);
    ASSERT_TRUE(DriveToTheEnd(90.0f));
    EXPECT_EQ(GlobalTrafficRuleEventHandler::Instance()->gamePlayData.GameState, EGameState::LevelFailed);

    engine::ui::Button* restart = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] { return (restart = ButtonBoundTo("LevelFailedControl", "RestartLevel")) != nullptr; }, 5.0f))
        << "the failed panel offers a restart";
    Step(30);
    CarController* oldCar = Car();
    Tap(restart);
    // The way out of a failed level goes through an interstitial chance: when one is loaded by
    // then (the ads start a while after the menu), the player waits for its close button.
    Step(3);
    auto* ad = world->FindObjectOfType<GamePackages::Ads::AdView>(true);
    ASSERT_NE(ad, nullptr) << "the ad layer lives from the splash on";
    // The test does not fix whether an ad is ready, so both ways are allowed and meet again at the
    // wait below. With an ad up the old car must still be there, and the close button may take a
    // few seconds to show.
    if (ad->fullScreenShowing()) {
        EXPECT_EQ(Car(), oldCar) << "the level waits for the ad";
        ASSERT_TRUE(StepUntil([&] { return ad->closeButtonShown(); }, 6.0f));
        Tap(ad->closeButton.Get());
    }
    ASSERT_TRUE(StepUntil([&] { return Car() && Car() != oldCar; }, 2.0f));
    EXPECT_EQ(Active(), "gameScene");
    EXPECT_EQ(SelectedLevel(), "Market Road") << "the same level again";
    EXPECT_TRUE(LoadingPanelShown());
    Step();
    EXPECT_EQ(ActiveLayout(), 2);
    EXPECT_EQ(GlobalTrafficRuleEventHandler::Instance()->gamePlayData.GameState, EGameState::LevelNeutral)
        << "a fresh attempt";
}

TEST_F(GameFlowTest, LeavingALevelForTheLevelListOpensTheLevelListNotTheMainView) {
    UnlockDelhiUpTo("Market Road");
    ReachMainMenu();
    PlayLevel("Market Road");
    ASSERT_NE(DriveWithAutopilot(), nullptr);
    ASSERT_TRUE(DriveToTheEnd(90.0f));
    engine::ui::Button* levels = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] { return (levels = ButtonBoundTo("GameoverUIHandler", "ReturnToLevelSelection")) != nullptr; },
        5.0f));
    Step(30);
    Tap(levels);
    ASSERT_TRUE(WaitForScene("Main_Menu_template", 2.0f));
    Step(20);
    EXPECT_TRUE(Shows(EUIName::LevelSelection));
    EXPECT_FALSE(Shows(EUIName::MainMenu));
    EXPECT_FALSE(Shows(EUIName::StateSelection));
    // The loading screen outlasts the scene change: still up after 20 frames, gone after another
    // 1.2 s.
    EXPECT_TRUE(LoadingPanelShown());
    StepSeconds(1.2f);
    EXPECT_FALSE(LoadingPanelShown());
}

// The level card's pick reaches the game scene with its load, and the tutorial's "next level"
// hands the level after it to the next load the same way.
TEST_F(GameFlowTest, TheTutorialsNextLevelButtonHandsTheLevelAfterItToTheGameScenesLoad) {
    using Script::LicenseLevel::LevelSelection;
    using Script::LicenseLevel::LevelSetter;
    // There is no UnlockDelhiUpTo here, so Open Ground's card has to be open to a new player.
    ReachMainMenu();
    PlayLevel("Open Ground");
    Step();
    const LevelSelection* handed = world->activeScene().LoadArgument<LevelSelection>();
    ASSERT_NE(handed, nullptr) << "the card hands its pick to the scene's load";
    EXPECT_EQ(handed->level->levelName, "Open Ground");
    EXPECT_EQ(handed->state->stateName, "Delhi");
    ASSERT_NE(LevelSetter::GetInstance(), nullptr);
    // LevelSetter is reached separately from the scene's load argument; the two have to hold the
    // same selection.
    EXPECT_TRUE(LevelSetter::GetInstance()->selection() == *handed);
    StepSeconds(1.2f);

    // The tutorial's own drive is tried in tests/hints; here it is passed at once.
    GlobalTrafficRuleEventHandler::Instance()->OnLevelSuccessCall();
    engine::ui::Button* next = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] { return (next = ButtonBoundTo("GameoverUIHandler", "LoadNextLevel")) != nullptr; }, 5.0f))
        << "the tutorial-complete panel offers the next level";
    Step(30);
    Tap(next);
    ASSERT_TRUE(StepUntil(
        [&] {
            // The setter can be missing while scenes change and its selection can be empty, so
            // both are tested before the level name is read. The scene's name stays gameScene and
            // would not show the change.
            const LevelSetter* setter = LevelSetter::GetInstance();
            return setter && setter->selection() && setter->selection().level->levelName == "Practice Ground";
        },
        3.0f))
        << "the next scene plays the level after the tutorial";
    Step();
    EXPECT_EQ(ActiveLayout(), 1) << "Practice Ground's layout";
    // SelectedLevel() asks LevelUnlockManager, a record apart from the LevelSetter polled above,
    // so the two are checked to agree.
    EXPECT_EQ(SelectedLevel(), "Practice Ground") << "the shared records follow for the menu";
}

TEST_F(GameFlowTest, TheTransitionSceneShowsTheLevelThenGoesOnToIt) {
    UnlockDelhiUpTo("Market Road");
    ReachMainMenu();
    // What a level card's way through the transition scene leaves behind.
    Script::LicenseLevel::MenuHandOver::scenetLoad() = SceneConstants::GameScene;
    // Both hand-over values must be set before LoadScene: one names the scene to go on to and the
    // other the picture to show meanwhile.
    Script::LicenseLevel::MenuHandOver::imageLoad() = "levels/Delhi/MarketRoad";
    SceneLoader::Instance()->LoadScene(SceneConstants::TransitionScene);
    ASSERT_TRUE(WaitForScene("Scene_Transition_template", 0.5f));
    Step();
    ProgressComponent* own = nullptr;
    for (auto* p : world->FindObjectsOfType<ProgressComponent>())
        if (!p->followSceneLoader) own = p;
    ASSERT_NE(own, nullptr) << "the transition scene has its own loading screen";
    EXPECT_TRUE(own->isLoading());
    ASSERT_NE(own->levelImage, nullptr);
    EXPECT_EQ(own->levelImage->sprite, "levels/Delhi/MarketRoad");
    EXPECT_FALSE(LoadingPanelShown()) << "one loading screen at a time";
    ASSERT_TRUE(WaitForScene("gameScene", 1.5f));
    EXPECT_FALSE(LoadingPanelShown()) << "the transition scene is left without a second screen";
    EXPECT_NE(Car(), nullptr);
}

TEST_F(GameFlowTest, TheSettingsPanelSwitchesMusicAndLanguageAndTheBackKeyClosesIt) {
    ReachMainMenu();
    Tap(ButtonNamed("SettingsButton"));
    Step(20);
    auto* settings = world->FindObjectOfType<SettingUI>();
    ASSERT_NE(settings, nullptr) << "the settings panel is shown";
    auto* panels = ScenePanelsManager::GetInstance();
    ASSERT_NE(panels, nullptr);
    EXPECT_TRUE(panels->IsPanelOpen());

    // Music off: its icon shows it struck through and the menu music stops.
    StepSeconds(0.5f);
    // The music has to be playing first, or finding it stopped after the toggle would prove
    // nothing.
    ASSERT_TRUE(MusicPlayer::Instance()->source()->isPlaying());
    Tap(settings->music.toggleButton.Get());
    Step(2);
    EXPECT_EQ(settings->music.myImage->sprite, "menu/music-off");
    EXPECT_EQ(settings->sound.myImage->sprite, "icons/sound") << "sound is still on";
    EXPECT_FALSE(MusicPlayer::Instance()->source()->isPlaying());
    ASSERT_NE(engine::ui::SpriteRegistry::Find("menu/music-off"), nullptr) << "the menu drew its icons";

    // The language choice from the settings panel.
    Tap(settings->langButton.Get());
    Step(5);
    ASSERT_TRUE(settings->langPanel->activeSelf());
    Tap(settings->hindi.Get());
    Step(5);
    // The fallback 0 differs from the expected 1, so a key that was not written fails the check;
    // the chosen language and the one in use are kept under separate keys.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::GameLanguage, 0), 1) << "Hindi is kept";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::CurrentLanguage, 0), 1) << "and the texts are Hindi";
    EXPECT_FALSE(settings->langPanel->activeSelf());

    // The language panel is already closed, so the settings panel is the one on top for the back
    // key.
    PressBack();
    Step(30);
    EXPECT_FALSE(settings->gameObject().activeSelf()) << "the back key closed the panel on top";
    EXPECT_FALSE(panels->IsPanelOpen());
    EXPECT_TRUE(Shows(EUIName::MainMenu)) << "the view below stays";
    EXPECT_EQ(Active(), "Main_Menu_template");
}

TEST_F(GameFlowTest, TheSelectionScreensBackButtonsReturnToTheMainView) {
    // The tutorial would take the first tap on the state list, which here is the tap on Back;
    // marking the game as opened before the start keeps it away.
    engine::PlayerPrefs::SetInt(SaveKeys::GameOpen, 1);  // the first-run tutorial was closed before
    ReachMainMenu();
    Tap(ButtonNamed("PlayButton"));
    Step(20);
    ASSERT_TRUE(Shows(EUIName::StateSelection));
    Tap(ButtonNamed("Back"));
    Step(20);
    EXPECT_TRUE(Shows(EUIName::MainMenu));
    EXPECT_FALSE(Shows(EUIName::StateSelection));
}

TEST_F(GameFlowTest, QuitInTheMainMenuAsksTheProgramToClose) {
    ReachMainMenu();
    int asked = 0;
    ApplicationExit::requested().Add([&] { ++asked; });
    Tap(ButtonNamed("QuitButton"));
    // Checked without a Step, so the click has to run inside Tap(). One tap makes one request, and
    // the test itself goes on since asking does not close the program.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(ApplicationExit::WasRequested());
}

}  // namespace

// Follows one choice from the garage to the preview, the level's car and a rebuilt menu. The
// vehicle and colour have to outlast two scene changes, so the services and views are looked up
// again after the menu is loaded anew.
TEST_F(GameFlowTest, TheVehicleAndColourChosenInTheGarageDriveTheLevel) {
    ReachMainMenu();
    Tap(ButtonNamed("GarageButton"));
    Step(20);
    ASSERT_TRUE(Shows(EUIName::Garage));
    EXPECT_FALSE(Shows(EUIName::MainMenu));
    auto* carousel = world->FindObjectOfType<ChoicePanelControl>();
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->currentIndex(), 0) << "a fresh start shows the Santro";
    for (int i = 0; i < 2; ++i) {  // Santro -> Sedan -> SUV
        Tap(carousel->nextButton.Get());
        Step(2);
    }
    ASSERT_NE(VehicleSelectionManager::GetInstance(), nullptr);
    ASSERT_NE(VehicleSelectionManager::GetInstance()->selectedVehicleItemProfile, nullptr);
    EXPECT_EQ(VehicleSelectionManager::GetInstance()->selectedVehicleItemProfile->vehicleName, "SUV");
    Tap(ButtonNamed("BlueSwatch"));
    Step(2);
    ASSERT_NE(VehicleColorUpdater::Instance(), nullptr);
    EXPECT_EQ(VehicleColorUpdater::Instance()->GetColorData().colorName, "Blue");
    // Copied now, while the menu's colour service is there, to compare with the car's paint in the
    // level.
    const glm::vec4 blue = VehicleColorUpdater::Instance()->GetColorData().Color();

    // The preview on the turntable is the SUV, painted blue.
    const engine::GameObject* point = world->FindWithTag("PreviewPoint");
    ASSERT_NE(point, nullptr) << "the turntable is out while the garage shows";
    // Exactly one child: a preview left over from the Santro or Sedan would raise the count.
    ASSERT_EQ(point->transform().childCount(), 1u);
    EXPECT_EQ(point->transform().GetChild(0)->gameObject().name(), "SUVPreview");

    Tap(ButtonNamed("Back"));
    Step(20);
    ASSERT_TRUE(Shows(EUIName::MainMenu));
    EXPECT_EQ(world->FindWithTag("PreviewPoint"), nullptr) << "the turntable is put away with the garage";
    PlayLevel("Open Ground");
    Step(2);
    CarController* car = Car();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->gameObject().name(), "SUV");
    const auto* body = car->GetComponentInChildren<VehicleMaterialUpdater>();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->renderer.Get(), nullptr);
    EXPECT_EQ(body->renderer->drawMaterial()->color(), blue);

    // Back in the menu the garage opens on the same choice, with services of the new menu.
    ASSERT_TRUE(world->LoadSceneNow("Main_Menu_template"));
    Step(2);
    ASSERT_NE(Menu(), nullptr);
    Menu()->OpenPanel(EUIName::Garage);
    Step(20);
    ASSERT_TRUE(Shows(EUIName::Garage));
    // The first carousel went with the old menu scene, so the pointer is fetched again; index 2 is
    // the SUV, reached earlier by two taps from 0.
    carousel = world->FindObjectOfType<ChoicePanelControl>();
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->currentIndex(), 2);
    ASSERT_NE(VehicleColorUpdater::Instance(), nullptr);
    EXPECT_EQ(VehicleColorUpdater::Instance()->GetColorData().colorName, "Blue");
    ASSERT_NE(world->FindWithTag("PreviewPoint"), nullptr);
    ASSERT_EQ(world->FindWithTag("PreviewPoint")->transform().childCount(), 1u);
    EXPECT_EQ(world->FindWithTag("PreviewPoint")->transform().GetChild(0)->gameObject().name(), "SUVPreview");
}

TEST_F(GameFlowTest, WithTheMotorbikeTheLevelsWithAReverseBaySaySoAndDoNotStart) {
    // The levels up to Final are opened so that a card which is not interactable can be put down
    // to the vehicle and not to a lock.
    UnlockDelhiUpTo("Final");
    ReachMainMenu();
    Tap(ButtonNamed("GarageButton"));
    Step(20);
    auto* carousel = world->FindObjectOfType<ChoicePanelControl>();
    ASSERT_NE(carousel, nullptr);
    Tap(carousel->prevButton.Get());  // Santro -> Motorbike, with wrap
    Step(2);
    ASSERT_EQ(VehicleSelectionManager::GetInstance()->selectedVehicleItemProfile->vehicleName, "Motorbike");
    Tap(ButtonNamed("Back"));
    Step(20);
    Tap(ButtonNamed("PlayButton"));
    Step(20);
    auto* delhi = world->FindObjectOfType<Script::LicenseLevel::StateSelectionUI>();
    ASSERT_NE(delhi, nullptr);
    for (int tries = 0; tries < 2 && !Shows(EUIName::LevelSelection); ++tries) {
        Tap(delhi->levelSelectionButton.Get());
        Step(20);
    }
    ASSERT_TRUE(Shows(EUIName::LevelSelection));
    for (auto* card : world->FindObjectsOfType<Script::LicenseLevel::LevelSelectionUI>()) {
        const std::string name = card->level()->levelName;
        // Adds the level's name to a failure in this pass, which the checks alone would not tell.
        SCOPED_TRACE(name);
        const bool reverseBay = name == "Ring Road" || name == "Final";
        engine::GameObject* note = card->gameObject().transform().Find("VehicleNote")
                                       ? &card->gameObject().transform().Find("VehicleNote")->gameObject()
                                       : nullptr;
        ASSERT_NE(note, nullptr);
        // Note and button go by the same flag: a level with a reverse bay shows the note and
        // refuses the tap, and the others do the opposite.
        EXPECT_EQ(note->activeSelf(), reverseBay);
        EXPECT_EQ(card->levelSelectionButton->interactable(), !reverseBay);
    }
}

TEST_F(GameFlowTest, TheAcceleratorPressedInNeutralPointsAtTheGearLeverUntilTheCarIsInGear) {
    // This shared setting is not among what the fixture resets, so the test clears it itself
    // before choosing touch controls.
    OnScreenControlsSave::ResetShared();
    OnScreenControlsSave::Shared().SetShowOnScreenControls(true);  // a touch player
    UnlockDelhiUpTo("Market Road");
    ReachMainMenu();
    PlayLevel("Market Road");
    // Waits out the loading screen, which the other flows find gone 1.2 s after the load.
    StepSeconds(1.5f);
    auto* car = world->FindObjectOfType<Script::TrafficRuleSystem::PlayerGameManager>();
    ASSERT_NE(car, nullptr);
    ASSERT_EQ(car->GearIndex(), 0) << "a level starts in neutral";
    GamePlayUIHelperChildObject* gearHand = nullptr;
    for (auto* e : world->FindObjectsOfType<GamePlayUIHelperChildObject>(true))
        if (e->helperHandName == "GearHelpHand") gearHand = e;
    ASSERT_NE(gearHand, nullptr);
    ASSERT_FALSE(gearHand->helperHand->activeInHierarchy());
    engine::GameObject* pedal = nullptr;
    engine::GameObject* lever = nullptr;
    // The name alone may match a pedal that is not on screen, so the one active in the hierarchy
    // is taken.
    for (auto* b : world->FindObjectsOfType<engine::ui::PressButton>())
        if (b->name() == "Accelerator" && b->gameObject().activeInHierarchy()) pedal = &b->gameObject();
    for (auto* g : world->FindObjectsOfType<GearValueGetter>())
        if (g->gameObject().activeInHierarchy()) lever = &g->gameObject();
    ASSERT_NE(pedal, nullptr);
    ASSERT_NE(lever, nullptr);
    auto centre = [](engine::GameObject& g) { return engine::ui::RectTransform::Of(g).ScreenBounds().center(); };
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();

    // Pointer 1 goes down and stays down until the matching InjectPointerUp, unlike Tap(), so the
    // pedal is held through the steps between.
    events->InjectPointerDown(1, centre(*pedal));
    Step(2);
    EXPECT_TRUE(gearHand->helperHand->activeInHierarchy()) << "accelerating in neutral: the hand shows";
    const glm::vec3 at = gearHand->helperHand->transform().position();
    EXPECT_NEAR(at.x, centre(*lever).x, 1.0f) << "over the gear lever";
    EXPECT_NEAR(at.y, centre(*lever).y, 1.0f);
    events->InjectPointerUp(1, centre(*pedal));
    StepSeconds(1.2f);
    EXPECT_TRUE(gearHand->helperHand->activeInHierarchy()) << "still in neutral: the hand stays";

    for (auto* slot : lever->GetComponentsInChildren<GearPointHolder>())
        if (slot->gearIndex == 1) Tap(slot);
    Step(2);
    ASSERT_EQ(car->GearIndex(), 1);
    // The same press as before, now in gear: 1.2 s leaves the hint time to go, and it has to stay
    // away after the pedal is released too.
    events->InjectPointerDown(1, centre(*pedal));
    StepSeconds(1.2f);
    EXPECT_FALSE(gearHand->helperHand->activeInHierarchy()) << "in gear the hand goes";
    events->InjectPointerUp(1, centre(*pedal));
    StepSeconds(1.2f);
    EXPECT_FALSE(gearHand->helperHand->activeInHierarchy());
}
