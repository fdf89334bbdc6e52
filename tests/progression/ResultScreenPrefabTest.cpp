// The level result panels as the game's content builds them (content/prefabs/ui/ResultScreen.json):
// which panel shows for which outcome, with its title and buttons, where each button leads, the
// star row and the times, the result sounds, the continue button while there are no ads, and the
// panels' place on the screen.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/localization/LocalizationManager.h"
#include "shell/panels/PanelsHandlerEvent.h"
#include "shell/panels/ScenePanelsManager.h"
#include "shell/panels/TweenedPanel.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/CheckPointManager.h"
#include "progression/Checkpoints.h"
#include "progression/GameoverUIHandler.h"
#include "progression/IResultScreenAds.h"
#include "progression/LevelFailedControl.h"
#include "progression/MenuHandOver.h"
#include "progression/StarController.h"
#include "report/ReportStore.h"
#include "tests/core/ScreenPrefab.h"
#include "tests/progression/GameSceneFixture.h"

namespace {

using namespace game_scene_test;
using namespace Script::LicenseLevel;
using engine::GameObject;
using engine::ui::RectTransform;
using screentest::Child;
using screentest::Named;

// The result screen is built from the game's own prefab, a level is ended through the `outcome`
// object, and the tests read back what a player would see or cause: active panels, texts, colours,
// bounds, loaded scenes and the stored record. Start() has to come first, because it chooses the
// level and builds the screen; End() then reports the pass or the failure. Panels open over
// several frames, so tests that tap a button first run this many. Taps go through the event system
// at the button's place on the screen instead of calling its handler. Tests that loop over cases
// with a new screen destroy the old one and run a frame before the next Start().
constexpr int kOpenFrames = 45;  // a panel's pop (0.3 s), its backdrop fade (0.3 s) and a little more

// An ad controller with a rewarded ad ready.
struct ReadyAds : engine::Component, IResultScreenAds {
    engine::Event<bool>& RewardedAdWatched() override { return watched; }
    bool IsRewardedAdAvailable() const override { return true; }
    // Showing the ad does nothing and `watched` is never raised, so a tap on the continue button
    // stays without a reward even though an ad is ready.
    void ShowContinueRewardedAd() override {}
    // The callback runs at once, so whatever waits for the interstitial goes on within the same
    // call.
    void ShowInterstitial(std::function<void()> done) override { done(); }
    void SkipNextInterstitial() override {}
    void UseImageInterstitials(bool) override {}
    void CountLevelSuccess() override {}
    engine::Event<bool> watched;
};

enum class Ending { Pass, Fail };

class ResultScreenPrefabTest : public GameSceneTest {
protected:
    ResultScreenPrefabTest() {
        // The size is fixed before any screen is built, because the layout checks compare bounds
        // in pixels of a 1280 by 720 screen.
        engine::ui::Canvas::SetScreenSize(1280, 720);
        MakeResultScreenLevels();
        panels = world.CreateObject("Panels")->AddComponent<ScenePanelsManager>();
        taps = world.CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
    }

    // The level chosen, the game scene's result screen built and started.
    void Start(std::size_t level) {
        // The level is chosen before the prefab is built, so the screen starts with its selection
        // already in place.
        Choose(level);
        screen = screentest::BuildPrefab(world, "ui/ResultScreen", "results");
        // A failed ASSERT leaves just this function, which is possible because it returns void.
        ASSERT_NE(screen, nullptr);
        results = screen->GetComponent<GameoverUIHandler>();
        ASSERT_NE(results, nullptr);
        Frames(1);
    }
    // The level ends: passed with these stars and time (as the clock wrote them), or failed.
    void End(Ending how, int stars = 2, float time = 40.0f) {
        if (how == Ending::Pass) {
            // Stars and time are filled in before the success call, so that its listeners find the
            // values of this drive. The failure branch uses neither of the two arguments.
            outcome->gamePlayData.NumberOfStars = stars;
            outcome->gamePlayData.TimeTakenToFinish = time;
            outcome->OnLevelSuccessCall();
        } else {
            outcome->OnLevelFailedCall("You crossed the speed limit of 30");
        }
    }
    void StoreBestTime(std::size_t level, float time) {
        // The record is read, changed in one field and saved again, so its stars and its unlock
        // flag stay as they were. Without Save() the change would be lost with the local copy.
        LevelSave save = Level(level)->GetSave();
        save.fastTime = time;
        save.Save();
    }
    GameObject* Panel(const std::string& name) const { return Child(*screen, name); }
    // The panel is dereferenced unchecked, so the name has to be that of a panel in the prefab.
    GameObject* Card(const std::string& panel) const { return Child(*Panel(panel), "Card"); }
    std::string TextOf(const GameObject& g) const { return g.GetComponent<engine::ui::Text>()->text; }
    // The tap lands on the centre of the bounds as they are at that moment, which is why callers
    // let the opening animation finish first.
    void Tap(GameObject& g) { taps->Tap(glm::vec2(RectTransform::Of(g).ScreenBounds().center())); }
    // The panels shown, by name.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        // Just the direct children of the screen are looked at, in child order. A comparison with
        // two names therefore also checks which panel comes later.
        for (engine::Transform* t : screen->transform().children())
            if (t->gameObject().activeSelf()) names.push_back(t->gameObject().name());
        return names;
    }
    std::vector<StarUI*> Stars() const {
        std::vector<StarUI*> stars;
        // The stars keep the order of the controller's list, so index 0 is the first one to be
        // earned.
        for (const auto& s : results->starController->allStars) stars.push_back(s.Get());
        return stars;
    }

    // None of these pointers own anything; the objects belong to the world. `screen` and `results`
    // are stale once a test has destroyed the screen, until the next Start() sets them again.
    ScenePanelsManager* panels = nullptr;
    engine::ui::EventSystem* taps = nullptr;
    GameObject* screen = nullptr;
    GameoverUIHandler* results = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(ResultScreenPrefabTest, EachOutcomeShowsItsOwnPanelWithItsTitleAndButtons) {
    struct Case {
        std::size_t level;
        Ending ending;
        std::string panel, title;
        std::map<std::string, std::string> buttons;  // object -> label key
        int frames;                                  // after the outcome
    };
    const std::string levels = "Level List", restart = "Restart", next = "Next Level", report = "Report";
    // The button maps are compared as a whole, so a button too many fails just like a missing one:
    // the game-complete panel must not offer a next level, and the tutorial panel no restart.
    const Case cases[] = {
        {1,
         Ending::Fail,
         "FailedPanel",
         "Level Failed",
         {{"ContinueButton", "Continue"}, {"LevelListButton", levels}, {"RestartButton", restart}, {"ReportButton", report}},
         1},
        {1,
         Ending::Pass,
         "SuccessPanel",
         "Level Complete",
         {{"LevelListButton", levels}, {"RestartButton", restart}, {"NextLevelButton", next}, {"ReportButton", report}},
         1},
        // The final level's success panel turns into the game-complete panel a frame later.
        {3,
         Ending::Pass,
         "CompletePanel",
         "Level Complete",
         {{"LevelListButton", levels}, {"RestartButton", restart}},
         2},
        {0,
         Ending::Pass,
         "TutorialPanel",
         "Tutorial Complete",
         {{"LevelListButton", levels}, {"NextLevelButton", next}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        Start(c.level);
        EXPECT_TRUE(Shown().empty()) << "no panel before the level ends";
        End(c.ending);
        // The number of frames matters for the final level: after a single frame it would still be
        // the success panel that shows.
        Frames(c.frames);
        // The list must hold exactly one name, which also proves that the other panels are hidden.
        EXPECT_EQ(Shown(), Names{c.panel});
        EXPECT_EQ(TextOf(Named(*Card(c.panel), "Title")), c.title);
        std::map<std::string, std::string> buttons;
        // Children of the card without a Button, such as the title, are skipped, so the map holds
        // nothing but buttons and their labels.
        for (engine::Transform* t : Card(c.panel)->transform().children())
            if (t->gameObject().GetComponent<engine::ui::Button>())
                buttons[t->gameObject().name()] = TextOf(Named(t->gameObject(), "Label"));
        EXPECT_EQ(buttons, c.buttons);
        // The old screen has to be gone before the next case, or two screens would answer the same
        // outcome.
        engine::Destroy(screen);
        Frames(1);
    }
}

// One way of leaving a result panel. The scroll flag is compared just for rows that lead to the
// main menu; in rows that load the game scene its value has no effect.
struct WayOut {
    const char* what;
    std::size_t level;
    Ending ending;
    const char* panel;
    const char* button;
    const char* scene;
    std::size_t levelAfter;  // the level selected when the scene loads
    bool scrollToLastUnlocked;
};

class ResultScreenWayOutTest : public ResultScreenPrefabTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(ResultScreenWayOutTest, EveryButtonLeavesForItsScene) {
    const WayOut& w = GetParam();
    Start(w.level);
    End(w.ending);
    // The tap waits until the panel has opened, so that the button is at its final place and size.
    Frames(kOpenFrames);
    Tap(Named(*Card(w.panel), w.button));
    Frames(1);
    // The list must hold a single scene, so a button that starts two loads fails as well.
    EXPECT_EQ(loaded, Names{w.scene}) << w.what;
    // The selection decides which level the game scene will play: the next button moves it from 1
    // to 2, restart leaves it at 1, and the tutorial's next button moves it from 0 to 1.
    EXPECT_EQ(state->GetCurrentSelectedLevel().Get(), Level(w.levelAfter).Get()) << w.what;
    if (std::string(w.scene) == "Main_Menu_template") {
        EXPECT_EQ(MenuHandOver::UIViewToLoad(), MenuHandOver::kLevelSelectionView);
        EXPECT_EQ(MenuHandOver::LaskUnlockedLevel(), w.scrollToLastUnlocked) << w.what;
    }
}

// The scroll flag depends on the outcome and not on the button alone. The level list button gives
// false after passing level 1, but true after failing that level and after passing the final level
// 3.
INSTANTIATE_TEST_SUITE_P(
    ResultPanels, ResultScreenWayOutTest,
    ::testing::Values(WayOut{"next level after a pass", 1, Ending::Pass, "SuccessPanel", "NextLevelButton",
                             "gameScene", 2, false},
                      WayOut{"the same level again after a pass", 1, Ending::Pass, "SuccessPanel",
                             "RestartButton", "gameScene", 1, false},
                      WayOut{"the level list after a pass, scrolled past it", 1, Ending::Pass, "SuccessPanel",
                             "LevelListButton", "Main_Menu_template", 1, false},
                      WayOut{"restart after a failure", 1, Ending::Fail, "FailedPanel", "RestartButton",
                             "gameScene", 1, false},
                      WayOut{"the level list after a failure", 1, Ending::Fail, "FailedPanel",
                             "LevelListButton", "Main_Menu_template", 1, true},
                      WayOut{"the level list after the final level", 3, Ending::Pass, "CompletePanel",
                             "LevelListButton", "Main_Menu_template", 3, true},
                      WayOut{"the first real level after the tutorial", 0, Ending::Pass, "TutorialPanel",
                             "NextLevelButton", "gameScene", 1, false}));

class StarRowTest : public ResultScreenPrefabTest, public ::testing::WithParamInterface<int> {};

TEST_P(StarRowTest, ShowsAsManyStarsAsWereEarnedAndTheyPopIntoPlace) {
    const int earned = GetParam();
    Start(1);
    End(Ending::Pass, earned);
    // A single frame catches the animation under way; the settled size is checked further down,
    // after the full opening time.
    Frames(1);
    const std::vector<StarUI*> stars = Stars();
    ASSERT_EQ(stars.size(), 3u);
    // With no star earned nothing pops, so there is no enlarged size to look for.
    if (earned > 0) {
        EXPECT_GT(stars[0]->transform().localScale().x, 1.2f) << "the first star pops";
    }
    Frames(kOpenFrames);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Stars are lit from the front of the list: with two earned, indexes 0 and 1 are white and
        // index 2 is black. Black keeps an alpha of 1, so an unearned star stays visible as a dark
        // shape.
        const bool lit = i < earned;
        EXPECT_EQ(stars[static_cast<std::size_t>(i)]->starImage->color,
                  lit ? glm::vec4(1, 1, 1, 1) : glm::vec4(0, 0, 0, 1));
        EXPECT_FLOAT_EQ(stars[static_cast<std::size_t>(i)]->transform().localScale().x, 1.0f) << "settled";
    }
}

// These values run from an empty row to a full one.
INSTANTIATE_TEST_SUITE_P(ResultPanels, StarRowTest, ::testing::Values(0, 1, 2, 3));

TEST_F(ResultScreenPrefabTest, TheTimesShowTheFinishingTimeAndTheBestTimeKept) {
    struct Case {
        float stored, time;
        const char *best, *reached;
        float storedAfter;
    };
    // Times are cut to whole seconds and not rounded: 70.4 shows as 1:10 and 59.9 as 0:59, not
    // 1:00. The stored best keeps its fraction.
    const Case cases[] = {
        {50.0f, 70.4f, "Best: 0:50", "1:10", 50.0f},               // slower than the best: the best stays
        {80.0f, 70.4f, "Best: 1:10", "1:10", 70.4f},               // faster: it is the new best
        {LevelSave::kNoTime, 59.9f, "Best: 0:59", "0:59", 59.9f},  // the first pass
    };
    Start(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.best);
        // One screen serves all cases, so the stored best is set again before each pass; otherwise
        // the 50 seconds of the first case would remain the best in the second.
        StoreBestTime(1, c.stored);
        // No frame runs between the pass and the checks, so the texts and the stored time have to
        // be written within the success call itself.
        End(Ending::Pass, 3, c.time);
        EXPECT_EQ(TextOf(Named(*Card("SuccessPanel"), "BestTime")), c.best);
        EXPECT_EQ(TextOf(Named(*Card("SuccessPanel"), "ReachedTime")), c.reached);
        EXPECT_FLOAT_EQ(Level(1)->GetSave().fastTime, c.storedAfter);
    }
}

TEST_F(ResultScreenPrefabTest, TheBestTimesPrefixIsInTheCurrentLanguage) {
    // A small scene text brings in the localization manager with two languages; the entry with
    // LanguageType 1 is the one chosen by ChangeLnTo(1) below.
    const engine::Json localization =
        engine::Json::parse(R"([{"id": "loc", "name": "Localization", "components": [
        {"type": "LocalizationManager", "LanguageProperties": [
            {"LocalizeTextAsset": "localization/English.txt", "LanguageType": 0},
            {"LocalizeTextAsset": "localization/Hindi.txt", "LanguageType": 1}]}]}])");
    engine::LoadContext ctx("localization");
    ASSERT_TRUE(engine::Content::BuildObjects(localization, world, world.activeScene(), ctx));
    Start(1);
    // The same time is formatted before and after the change of language, so the prefix is the one
    // part that may differ.
    EXPECT_EQ(GameoverUIHandler::BestTimeText(59.9f), "Best: 0:59");
    LocalizationManager::GetInsatance()->ChangeLnTo(1);
    EXPECT_EQ(GameoverUIHandler::BestTimeText(59.9f), "सर्वश्रेष्ठ: 0:59");
}

TEST_F(ResultScreenPrefabTest, TheResultSoundPlaysAtTheSoundVolumeAndNotWithSoundOff) {
    struct Case {
        Ending ending;
        float volume;
        const char* clip;
    };
    // A null clip stands for silence: at volume 0 the source must not play at all, which is
    // stricter than playing unheard.
    const Case cases[] = {{Ending::Pass, 0.4f, engine::audio::SoundBank::kSuccess},
                          {Ending::Fail, 0.7f, engine::audio::SoundBank::kFailure},
                          {Ending::Fail, 0.0f, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        // The volume is stored before the screen is built, so the whole case runs under this
        // setting.
        GameSetting::SettingsSave().SetSoundVolume(c.volume);
        Start(1);
        End(c.ending);
        auto* source = screen->GetComponent<engine::audio::AudioSource>();
        EXPECT_EQ(source->isPlaying(), c.clip != nullptr);
        if (c.clip) {
            ASSERT_NE(source->clip, nullptr);
            EXPECT_EQ(source->clip->name(), c.clip);
            EXPECT_FLOAT_EQ(source->volume, c.volume);
        }
        engine::Destroy(screen);
        Frames(1);
    }
}

TEST_F(ResultScreenPrefabTest, ContinueFromTheCheckpointIsGreyedOutWhileThereIsNoRewardedAd) {
    for (bool ads : {false, true}) {
        SCOPED_TRACE(ads ? "a rewarded ad is ready" : "no ad controller");
        GameObject* controller = ads ? world.CreateObject("Ads") : nullptr;
        if (controller) controller->AddComponent<ReadyAds>();
        // A checkpoint is already reached in both rounds, so the rewarded ad is the one difference
        // between them and has to be the reason for a greyed button.
        auto* points = world.CreateObject("CheckPoints")->AddComponent<CheckPointManager>();
        points->currentCheckPoint = world.CreateObject("Bay")->AddComponent<Checkpoints>();
        Start(2);  // a level with checkpoints, one of them reached
        End(Ending::Fail);
        Frames(kOpenFrames);
        GameObject* button = &Named(*Card("FailedPanel"), "ContinueButton");
        EXPECT_EQ(button->GetComponent<engine::ui::Button>()->IsInteractable(), ads);
        EXPECT_FLOAT_EQ(button->GetComponent<engine::ui::CanvasGroup>()->alpha, ads ? 1.0f : 0.3f)
            << "the whole button fades, label and icon too";
        int resets = 0;
        events->onResetLevelEvent.Add([&resets] { ++resets; });
        Tap(*button);
        // Without an ad the button takes no tap. With one, the tap asks for the ad, but ReadyAds
        // never reports it as watched, so the level must not reset either.
        EXPECT_EQ(resets, 0) << "nothing continues without a watched ad";
        EXPECT_EQ(Shown(), Names{"FailedPanel"});
        // The checkpoint manager and the ad controller go together with the screen, so the second
        // round does not find leftovers of the first.
        engine::Destroy(screen);
        engine::Destroy(&points->gameObject());
        if (controller) engine::Destroy(controller);
        Frames(1);
    }
}

TEST_F(ResultScreenPrefabTest, TheBackKeyLeavesAResultPanelUp) {
    Start(1);
    End(Ending::Fail);
    Frames(kOpenFrames);
    int exitRequests = 0;
    // A back press that no panel takes could turn into a request to leave, so these requests are
    // counted too.
    PanelsHandlerEvent::OnRequestExitPanelOpen().Add([&] { ++exitRequests; });
    panels->BackButtonPressed();
    // The full opening time runs again, so a panel that had begun to close would be gone by the
    // check.
    Frames(kOpenFrames);
    EXPECT_EQ(Shown(), Names{"FailedPanel"}) << "the only ways on are the panel's buttons";
    EXPECT_EQ(exitRequests, 0);
}

// The "Report" button of each result panel opens the drive's report over it: the map as a
// picture and the verdict; its close button and the back key go back to the result panel.
TEST_F(ResultScreenPrefabTest, TheReportButtonOpensTheDrivesReportAndItClosesAgain) {
    for (const Ending ending : {Ending::Fail, Ending::Pass}) {
        const bool failed = ending == Ending::Fail;
        const std::string panel = failed ? "FailedPanel" : "SuccessPanel";
        SCOPED_TRACE(panel);
        // The level's last drive, as the game scene's recorder stored it.
        report::DriveReport drive;
        // The report is stored under the save key of the level that Start(1) chooses, which ties
        // it to the result screen shown here.
        drive.levelKey = Level(1)->SaveKey();
        drive.route = {{0, 0}, {0, 40}};
        // The driven path ends at the point given as the place of the failure, halfway along the
        // 40-unit route.
        drive.path = {{0, 0}, {0.5f, 20}};
        drive.passed = !failed;
        drive.seconds = 52.0f;
        drive.failedRule = failed ? "You crossed the speed limit of 30" : "";
        drive.failedAt = {0.5f, 20};
        report::StoreLastReport(drive);
        Start(1);
        End(ending, 3, 52.0f);
        Frames(kOpenFrames);
        Tap(Named(*Card(panel), "ReportButton"));
        Frames(kOpenFrames);
        // The report opens on top and the result panel stays active beneath it, ready to be
        // returned to.
        EXPECT_EQ(Shown(), (Names{panel, "ReportPanel"}));
        GameObject& report = *Panel("ReportPanel");
        const auto* map = Named(report, "Map").GetComponent<engine::ui::Image>();
        ASSERT_NE(map->activeSprite(), nullptr) << "the map is drawn into the picture";
        EXPECT_EQ(map->activeSprite()->width, 800);
        // The summary gives the time with tenths, so 52 seconds read as 0:52.0, unlike the whole
        // seconds on the result panel.
        const std::string summary = TextOf(Named(report, "Summary"));
        if (failed)
            EXPECT_NE(summary.find("You crossed the speed limit of 30"), std::string::npos) << summary;
        else
            EXPECT_NE(summary.find("Passed in 0:52.0"), std::string::npos) << summary;
        // The two ways of closing are divided between the two outcomes: the close button after the
        // failure, the back key after the pass.
        if (failed) {
            Tap(Named(report, "CloseButton"));
        } else {
            // The back key must close the report alone. The result panel beneath ignores it, as
            // the check after the wait confirms.
            panels->BackButtonPressed();
        }
        Frames(kOpenFrames);
        EXPECT_EQ(Shown(), Names{panel}) << "closed by " << (failed ? "its button" : "the back key");
        engine::Destroy(screen);
        Frames(1);
    }
}

TEST_F(ResultScreenPrefabTest, PanelsCoverTheScreenWithTheirCardBelowTheRuleNotices) {
    Start(1);
    EXPECT_GE(screen->GetComponent<engine::ui::Canvas>()->sortingOrder, 30);
    const engine::ui::Rect whole{0, 0, 1280, 720};
    for (const char* name : {"FailedPanel", "SuccessPanel", "CompletePanel", "TutorialPanel"}) {
        SCOPED_TRACE(name);
        // The level has not ended, so the panels are still hidden here; their layout is measured
        // without opening them.
        GameObject* panel = Panel(name);
        EXPECT_NE(panel->GetComponent<TweenedPanel>(), nullptr) << "a pop-up";
        EXPECT_FALSE(panel->GetComponent<TweenedPanel>()->CanCloseWithEscapeButton());
        EXPECT_EQ(RectTransform::Of(*Child(*panel, "Overlay")).ScreenBounds(), whole);
        const engine::ui::Rect card = RectTransform::Of(*Card(name)).ScreenBounds();
        // Screen coordinates count upwards from the bottom, so staying clear of the top 190 pixels
        // means that the ribbon ends at 530 or lower. The ribbon is measured apart from the card,
        // whose own bounds say nothing about where its children reach.
        const engine::ui::Rect title = RectTransform::Of(Named(*Card(name), "Ribbon")).ScreenBounds();
        // The notices take the band 130-230 px from the top; the failure notice (to 190 px)
        // stays readable above the card.
        EXPECT_LE(title.yMax(), 720.0f - 190.0f);
        EXPECT_GE(card.y, 0.0f);
        EXPECT_LE(card.xMax(), 1280.0f);
    }
}

// Bottom to top: the driving screen's own controls, the result panels, the rule notices (so the
// broken rule stays readable above the failed panel), the pause panel.
TEST_F(ResultScreenPrefabTest, TheInLevelScreensDrawInTheirOrder) {
    Start(1);
    GameObject* hud = screentest::BuildPrefab(world, "ui/LevelHud", "hud");
    GameObject* notices = screentest::BuildPrefab(world, "ui/Notices", "notices");
    ASSERT_TRUE(hud && notices);
    auto order = [](const GameObject& root) {
        return root.GetComponentInChildren<engine::ui::Canvas>(true)->sortingOrder;
    };
    // One prefab holds both the lowest and the highest of these layers, so its two canvases are
    // looked up by name instead of taking one from the root.
    const int hudOrder = order(Named(*hud, "HudCanvas"));
    const int pauseOrder = order(Named(*hud, "PauseMenu"));
    EXPECT_GE(hudOrder, 30);
    // The comparisons are strict, because two canvases with an equal order would leave open which
    // one is drawn on top.
    EXPECT_LT(hudOrder, order(*screen));
    EXPECT_LT(order(*screen), order(*notices));
    EXPECT_LT(order(*notices), pauseOrder);
}

}  // namespace
