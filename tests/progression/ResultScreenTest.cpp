// The level result screens: what a pass stores (best stars and best time only where beaten, the
// next level unlocked), what each panel shows, the failed panel's continue button and its
// rewarded ad, and the scene each way out loads.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/ButtonUniteractable.h"
#include "progression/GameoverUIHandler.h"
#include "progression/IResultScreenAds.h"
#include "progression/LevelFailedControl.h"
#include "progression/MenuHandOver.h"
#include "progression/StarController.h"
#include "progression/StarSystemHandler.h"
#include "progression/StarSystemInformationGiver.h"
#include "tests/progression/GameSceneFixture.h"

namespace {

using namespace game_scene_test;
using namespace Script::LicenseLevel;

// An ad controller whose answers the test sets. Interstitials wait until the test closes them.
struct FakeAds : engine::Component, IResultScreenAds {
    bool rewardedAvailable = true;
    // When true, the watched event is raised inside ShowContinueRewardedAd, before that call
    // returns. When false, showing the ad is only counted and the test raises the event itself, so
    // it can look at the state in between.
    bool watchWhenShown = true;
    int rewardedShown = 0, skips = 0, successes = 0;
    bool imageInterstitials = false;
    // Callbacks are kept here and not run, so whatever waits for an interstitial stays pending
    // until the test calls the entry.
    std::vector<std::function<void()>> openInterstitials;

    engine::Event<bool>& RewardedAdWatched() override { return watched; }
    bool IsRewardedAdAvailable() const override { return rewardedAvailable; }
    void ShowContinueRewardedAd() override {
        ++rewardedShown;
        if (watchWhenShown) watched.Raise(true);
    }
    void ShowInterstitial(std::function<void()> done) override {
        openInterstitials.push_back(std::move(done));
    }
    void SkipNextInterstitial() override { ++skips; }
    void UseImageInterstitials(bool image) override { imageInterstitials = image; }
    void CountLevelSuccess() override { ++successes; }
    engine::Event<bool> watched;
};

// The generated clip is silent. The tests compare clip pointers and never listen to the sound, so
// its content does not matter.
engine::audio::AudioClipPtr Clip(const std::string& name) {
    return engine::audio::AudioClip::Generate(name, 1, 8000, 800,
                                              [](std::size_t, float* out) { *out = 0.0f; });
}

class ResultScreenTest : public GameSceneTest {
protected:
    ResultScreenTest() {
        MakeResultScreenLevels();
        // Each card name carries its level's index, so a test can tell from the image name which
        // level was handed over: level 2 gives "card2".
        for (std::size_t i = 0; i < state->levelInfos.size(); ++i) Level(i)->levelImage = "card" + std::to_string(i);
    }

    // The result screen as the game scene carries it, the level chosen and started.
    void Start(std::size_t level, bool withAds = true) {
        Choose(level);
        // Without ads the pointer stays null, so a test that passes false must not use it
        // unguarded.
        if (withAds) ads = world.CreateObject("Ads")->AddComponent<FakeAds>();
        engine::GameObject* screen = world.CreateObject("ResultScreen");
        results = screen->AddComponent<GameoverUIHandler>();
        source = screen->AddComponent<engine::audio::AudioSource>();
        results->gameOverSource = source;
        results->gameSuccessClip = successClip;
        results->gameFailedClip = failedClip;
        results->bestTimeTxt = world.CreateObject("Best")->AddComponent<engine::ui::Text>();
        results->reachedTimeTxt = world.CreateObject("Reached")->AddComponent<engine::ui::Text>();
        auto* row = world.CreateObject("Stars")->AddComponent<StarController>();
        // Three stars, each with its own image. The row gets them in the order in which they are
        // expected to light, and the raw pointers are kept so that LitStars can look at the
        // colours.
        for (int i = 0; i < 3; ++i) {
            auto* star = world.CreateObject("Star")->AddComponent<StarUI>();
            star->starImage = star->gameObject().AddComponent<engine::ui::Image>();
            star->starSprite = "star";
            row->allStars.emplace_back(star);
            stars.push_back(star);
        }
        results->starController = row;
        results->gameFailedPanel = Panel("FailedPanel");
        results->gameSuccessPanel = Panel("SuccessPanel");
        results->gameCompletePanel = Panel("CompletePanel");
        results->tutorialCompletePanel = Panel("TutorialPanel");
        failed = results->gameFailedPanel->AddComponent<LevelFailedControl>();
        engine::GameObject* button = world.CreateObject("ContinueButton");
        // Button and hint are children of the failed panel, which starts inactive, as they would
        // be in the scene. LevelFailedControl sits on the panel itself.
        button->transform().SetParent(&results->gameFailedPanel->transform());
        failed->contBtn = continueButton = button->AddComponent<engine::ui::Button>();
        engine::GameObject* hint = world.CreateObject("ContinueHint");
        hint->transform().SetParent(&results->gameFailedPanel->transform());
        failed->contHint = continueHint = hint->AddComponent<engine::ui::Text>();
        failed->panelLevelUI = results->gameFailedPanel;
        // One frame passes after the wiring, so a test begins with a screen that has already been
        // stepped once.
        Frames(1);
    }
    engine::GameObject* Panel(const std::string& name) {
        engine::GameObject* g = world.CreateObject(name);
        // Panels start hidden, so a panel found active later was opened by the code under test.
        g->SetActive(false);
        return g;
    }
    // The course completed with this result (what the clock wrote), through the success events.
    void Pass(int starCount, float time) {
        // The result has to be written before the success call, because the handlers read it
        // during that call. The clock is bypassed here, which lets a test choose stars and time
        // freely.
        outcome->gamePlayData.NumberOfStars = starCount;
        outcome->gamePlayData.TimeTakenToFinish = time;
        outcome->OnLevelSuccessCall();
    }
    void Store(std::size_t level, int starCount, float time) {
        // Starts from the stored record and replaces two fields, so the rest of the record, such
        // as the unlocked flag, is written back as it was read.
        LevelSave save = Level(level)->GetSave();
        save.totalStars = starCount;
        save.fastTime = time;
        save.Save();
    }
    bool Shown(const engine::Ref<engine::GameObject>& panel) const { return panel->activeSelf(); }
    int LitStars() const {
        int n = 0;
        // A star counts as lit when its image is exactly opaque white; the comparison adds 1 or 0
        // to the count.
        for (StarUI* s : stars) n += s->starImage->color == glm::vec4(1, 1, 1, 1);
        return n;
    }

    // Two separate clips, so comparing pointers tells the success sound from the failure sound.
    engine::audio::AudioClipPtr successClip = Clip("success"), failedClip = Clip("failed");
    GameoverUIHandler* results = nullptr;
    LevelFailedControl* failed = nullptr;
    engine::ui::Button* continueButton = nullptr;
    engine::ui::Text* continueHint = nullptr;
    engine::audio::AudioSource* source = nullptr;
    std::vector<StarUI*> stars;
    FakeAds* ads = nullptr;
};

// Stars and time are judged separately, so the stored bests may come from different passes. In the
// last row a stored 3 stars in 50 s meets a pass of 1 star in 30 s, and the record ends as 3 stars
// and 30 s.
TEST_F(ResultScreenTest, APassRaisesOnlyTheBestValuesItBeatsAndUnlocksTheNextLevel) {
    struct Case {
        int storedStars;
        float storedTime;
        int stars;
        float time;
        int bestStars;
        float bestTime;
    };
    const Case cases[] = {
        {0, LevelSave::kNoTime, 2, 40.0f, 2, 40.0f},  // first pass
        {3, 30.0f, 1, 50.0f, 3, 30.0f},               // fewer stars, slower: nothing changes
        {1, 30.0f, 2, 50.0f, 2, 30.0f},               // more stars, slower: only the stars
        {3, 50.0f, 1, 30.0f, 3, 30.0f},               // fewer stars, faster: only the time
    };
    Start(1);
    for (const Case& c : cases) {
        // Both records are set anew in each round, because all four passes run on the same screen
        // and the last round's result would otherwise leak into this one.
        Store(1, c.storedStars, c.storedTime);
        Store(2, 0, LevelSave::kNoTime);
        LevelSave locked = Level(2)->GetSave();
        // The previous round opened level 2. Locking it again makes the unlock check below prove
        // something in each round and not just in the first.
        locked.Unlock(false);
        Pass(c.stars, c.time);
        const LevelSave save = Level(1)->GetSave();
        EXPECT_EQ(save.totalStars, c.bestStars) << "stored " << c.storedStars << ", new " << c.stars;
        EXPECT_EQ(save.fastTime, c.bestTime) << "stored " << c.storedTime << ", new " << c.time;
        EXPECT_TRUE(Level(2)->GetSave().levelUnlocked) << "the next level opens";
    }
    // Four rounds, one counted success per pass, including the pass that improved nothing.
    EXPECT_EQ(ads->successes, 4);
    EXPECT_TRUE(ads->imageInterstitials);
}

TEST_F(ResultScreenTest, TheSuccessPanelShowsTimesStarsAndTheSuccessSound) {
    Start(1);
    // The stored 59.9 s is faster than the 65.4 s passed below, so the two texts must differ: the
    // best time stays the old one and the reached time is the new one.
    Store(1, 0, 59.9f);
    Pass(2, 65.4f);
    EXPECT_TRUE(Shown(results->gameSuccessPanel));
    // Fractions are dropped, not rounded: 59.9 s becomes 59 whole seconds, where rounding would
    // give "1:0".
    EXPECT_EQ(results->bestTimeTxt->text, "Best: 0:59");
    // 65.4 s becomes 65 whole seconds, which is 1 minute and 5 seconds; the seconds are not padded
    // to two digits.
    EXPECT_EQ(results->reachedTimeTxt->text, "1:5");
    // No frame has run since the pass, so the first star lights within the success call itself.
    EXPECT_EQ(LitStars(), 1) << "stars come on one per frame";
    // Two stars need fewer than three frames. The spare ones show that the third star stays dark.
    Frames(3);
    EXPECT_EQ(LitStars(), 2);
    EXPECT_EQ(source->clip, successClip);
    EXPECT_FALSE(Shown(results->gameCompletePanel));
}

TEST_F(ResultScreenTest, TimesShowMinutesAndSecondsWithoutLeadingZerosOrHours) {
    // 3725 s is 1 h 2 min 5 s, and the hour is dropped. A negative time shows as zero. 3e9 does
    // not fit an int and is held at 2147483647, whose remainder after whole hours is 847 s, or 14
    // min 7 s.
    const std::pair<float, std::string> cases[] = {{0.0f, "0:0"},    {59.9f, "0:59"}, {65.0f, "1:5"},
                                                   {3725.0f, "2:5"}, {-3.5f, "0:0"},  {3e9f, "14:7"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(GameoverUIHandler::ToTimeFormat(GameoverUIHandler::WholeSeconds(seconds)), text) << seconds;
    // Converting a float outside the int range is undefined behaviour in C++, so the value has to
    // be limited before the conversion.
    EXPECT_EQ(GameoverUIHandler::WholeSeconds(3e9f), std::numeric_limits<int>::max());
}

// Level 0 plays the tutorial's part here. Choosing another panel must not skip the storing, or
// level 1 would stay locked after the tutorial.
TEST_F(ResultScreenTest, PassingTheTutorialShowsOnlyItsPanelButStillStoresProgress) {
    Start(0);
    Pass(3, 12.0f);
    EXPECT_TRUE(Shown(results->tutorialCompletePanel));
    EXPECT_FALSE(Shown(results->gameSuccessPanel));
    // The source has had no clip since Start, so null shows that nothing was assigned to it.
    EXPECT_EQ(source->clip, nullptr) << "no success sound";
    EXPECT_EQ(Level(0)->GetSave().totalStars, 3);
    EXPECT_TRUE(Level(1)->GetSave().levelUnlocked);
}

TEST_F(ResultScreenTest, PassingTheFinalLevelTurnsTheSuccessPanelIntoTheGameCompletePanelAFrameLater) {
    // Level 3 is the final one, with no next level to unlock or load.
    Start(3);
    Pass(3, 20.0f);
    // Within the success call the ordinary success panel opens first; the swap to the game
    // complete panel needs a frame to pass. Code that looks at the panels straight after the call
    // sees the first state.
    EXPECT_TRUE(Shown(results->gameSuccessPanel));
    EXPECT_FALSE(Shown(results->gameCompletePanel));
    Frames(1);
    EXPECT_FALSE(Shown(results->gameSuccessPanel));
    EXPECT_TRUE(Shown(results->gameCompletePanel));
}

// Here the real clock writes the result, in contrast to the tests that use Pass. The star count
// and the time are independent: a violation costs the stars but not the stored time or the next
// level.
TEST_F(ResultScreenTest, ABrokenRuleBeforeTheEndGivesNoStarsButTheResultIsStillStored) {
    Start(1);
    auto* layout = world.CreateObject("Layout1")->AddComponent<StarSystemInformationGiver>();
    // The id matches the chosen level, which is how the clock finds its limits. Half a second is
    // far below the 100 limit, so without the violation this run would earn three stars.
    layout->id = 1;
    layout->timerFrame = {300, 200, 100};
    auto* clock = world.CreateObject("Clock")->AddComponent<StarSystemHandler>();
    clock->starSystemInformation.emplace_back(layout);
    world.CreateObject("LevelSetter")->AddComponent<LevelSetter>();
    Frames(30);
    // The flag must be set before the completion call, because the stars are worked out inside
    // that call.
    flag->SetHasViolatedARule(true);
    // The order matters: this call lets the clock write stars and time, and the success call after
    // it makes the result screen store them. Swapped, the screen would store a result not yet
    // calculated.
    events->OnLevelCompleteCall(1);
    outcome->OnLevelSuccessCall();
    EXPECT_EQ(outcome->gamePlayData.NumberOfStars, 0);
    const LevelSave save = Level(1)->GetSave();
    EXPECT_EQ(save.totalStars, 0);
    EXPECT_NEAR(save.fastTime, 0.5f, 0.05f) << "the time is stored all the same";
    EXPECT_TRUE(Level(2)->GetSave().levelUnlocked);
}

// One failed run and what its continue button should look like. The ads field says whether a
// controller exists at all, available what that controller answers.
struct ContinueCase {
    const char* what;
    std::size_t level;
    bool reached;
    bool ads;
    bool available;
    bool interactable;
    const char* hint;  // what the line under the button says
};

class ContinueButtonTest : public ResultScreenTest, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(ContinueButtonTest, IsInteractableOnlyWithCheckpointsAReachedCheckpointAndARewardedAd) {
    const ContinueCase& c = GetParam();
    Start(c.level, c.ads);
    // Without a controller there is nothing to ask, so the available field has no effect in that
    // case.
    if (ads) ads->rewardedAvailable = c.available;
    auto* points = world.CreateObject("CheckPoints")->AddComponent<CheckPointManager>();
    // The manager exists in all cases; an unreached checkpoint is simply a current checkpoint that
    // was never set.
    if (c.reached) points->currentCheckPoint = world.CreateObject("Bay")->AddComponent<Checkpoints>();
    // All conditions have to be in place before this call. The button and hint are checked right
    // after it without a frame, so they are decided while the panel opens.
    outcome->OnLevelFailedCall("Speed limit 20");
    EXPECT_TRUE(Shown(results->gameFailedPanel));
    EXPECT_EQ(continueButton->interactable(), c.interactable) << c.what;
    EXPECT_EQ(continueHint->text, c.hint) << "a greyed-out continue says why";
}

// Each of the first four cases breaks exactly one condition, so a condition dropped from the code
// fails its own case. Level 1 has no checkpoints and level 2 has them. A missing controller and a
// controller without an ad give the same hint.
INSTANTIATE_TEST_SUITE_P(
    FailedPanel, ContinueButtonTest,
    ::testing::Values(ContinueCase{"the level has no checkpoints", 1, true, true, true, false,
                                   "Continue is not available: this level has no checkpoints"},
                      ContinueCase{"no checkpoint reached", 2, false, true, true, false,
                                   "Continue is not available: no checkpoint reached yet"},
                      ContinueCase{"no ad controller: the ad fails to load", 2, true, false, true, false,
                                   "Continue is not available: no ad can be shown right now"},
                      ContinueCase{"no rewarded ad to show", 2, true, true, false, false,
                                   "Continue is not available: no ad can be shown right now"},
                      ContinueCase{"everything in place", 2, true, true, true, true,
                                   "Watch an ad to continue from the last checkpoint"}));

TEST_F(ResultScreenTest, AWatchedContinueResetsToTheCheckpointAndHidesTheFailedPanel) {
    Start(2);
    auto* points = world.CreateObject("CheckPoints")->AddComponent<CheckPointManager>();
    points->currentCheckPoint = world.CreateObject("Bay")->AddComponent<Checkpoints>();
    int resets = 0;
    events->onResetLevelEvent.Add([&resets] { ++resets; });
    outcome->OnLevelFailedCall("Speed limit 20");
    EXPECT_EQ(source->clip, failedClip);
    // With the default the ad would count as watched inside Press, and the states before and after
    // an early close could not be told apart.
    ads->watchWhenShown = false;
    continueButton->Press();
    EXPECT_EQ(ads->rewardedShown, 1);
    EXPECT_FALSE(continueButton->interactable()) << "one ad per press";
    EXPECT_EQ(resets, 0) << "nothing happens until the ad has been watched";

    // An early close must not use up the subscription either: the next raise, with true, still has
    // to reset the level.
    ads->watched.Raise(false);
    EXPECT_EQ(resets, 0) << "an ad closed early pays for nothing";
    ads->watched.Raise(true);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(ads->skips, 1) << "the next interstitial is skipped once";
    EXPECT_FALSE(Shown(results->gameFailedPanel));
}

// RestartLevel hands its continuation to the ad controller and asks for the scene only when that
// continuation runs.
TEST_F(ResultScreenTest, EveryWayOutLoadsItsSceneAfterTheInterstitialChance) {
    Start(1);
    failed->RestartLevel();
    // A frame has to pass before the check, since loads happen at the end of a frame; an empty
    // list before it would prove nothing.
    Frames(1);
    EXPECT_TRUE(loaded.empty()) << "the interstitial is still up";
    // Fatal on purpose, as the next line indexes the list.
    ASSERT_EQ(ads->openInterstitials.size(), 1u);
    // Running the stored callback stands for the player closing the ad. The load it asks for is
    // seen after the next frame.
    ads->openInterstitials[0]();
    Frames(1);
    EXPECT_EQ(loaded, std::vector<std::string>{"gameScene"});
}

// With no controller nobody would ever run a stored callback, so the load has to be asked for
// directly or the player would be stuck on the panel.
TEST_F(ResultScreenTest, WithoutAnAdControllerTheWayBackToTheLevelListGoesStraightOn) {
    Start(1, false);
    failed->ReturnToLevelSelection();
    Frames(1);
    EXPECT_EQ(loaded, std::vector<std::string>{"Main_Menu_template"});
    EXPECT_EQ(MenuHandOver::UIViewToLoad(), MenuHandOver::kLevelSelectionView);
    EXPECT_TRUE(MenuHandOver::LaskUnlockedLevel()) << "a failed level scrolls to the last unlocked level";
}

// MenuHandOver carries what the menu should show next across the scene change. These calls run
// with an ad controller present and no interstitial closed, yet the loads go through, so the
// success side does not wait as the failed panel's restart does.
TEST_F(ResultScreenTest, LeavingAPassedLevelScrollsPastItAndTheNextLevelButtonLoadsTheNextLevel) {
    Start(1);
    results->ReturnToLevelSelection();
    EXPECT_FALSE(MenuHandOver::LaskUnlockedLevel());
    EXPECT_EQ(MenuHandOver::LeveltoLoad(), 2) << "levelIndex + 1";
    // The accessors return references to shared state, so the values left by the first call are
    // overwritten here. Otherwise the check after the final level would see the false from level
    // 1.
    MenuHandOver::LaskUnlockedLevel() = true;  // the hand-over as a fresh game has it
    MenuHandOver::LeveltoLoad() = 0;
    Choose(3);
    results->ReturnToLevelSelection();
    EXPECT_TRUE(MenuHandOver::LaskUnlockedLevel()) << "after the final level: the last unlocked level";

    Choose(1);
    results->LoadNextLevel();
    // The selection already stands on level 2 at this point. Advancing from the selection again
    // would give level 3.
    results->LoadNextLevel();  // a double tap before the load starts
    EXPECT_EQ(state->GetCurrentSelectedLevel().Get(), Level(2).Get()) << "one level on, not two";
    EXPECT_EQ(MenuHandOver::imageLoad(), "card2") << "the loading screen shows the new level";
    Frames(1);
    // Two returns to the menu and one game scene: the repeated LoadNextLevel call adds no fourth
    // entry.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Main_Menu_template", "Main_Menu_template", "gameScene"}))
        << "the scenes load at the end of the frame, in the order asked for";
}

TEST(StarRow, ShowsTheClampedCountOneStarPerFrame) {
    engine::World world;
    auto* row = world.CreateObject("Row")->AddComponent<StarController>();
    std::vector<StarUI*> stars;
    int enabledCalls = 0;
    for (int i = 0; i < 3; ++i) {
        auto* s = world.CreateObject("Star")->AddComponent<StarUI>();
        s->starImage = s->gameObject().AddComponent<engine::ui::Image>();
        s->starSprite = "filled";
        // Counts how often a star reports being lit, which the colours alone cannot show.
        s->onStarEnabled = [&enabledCalls] { ++enabledCalls; };
        row->allStars.emplace_back(s);
        stars.push_back(s);
    }
    auto lit = [&] {
        int n = 0;
        for (StarUI* s : stars) n += s->starImage->color == glm::vec4(1, 1, 1, 1);
        return n;
    };
    // Counts outside the row are clamped: 5 lights all three stars and -1 lights none. The same
    // row serves all cases, so going from 2 to 0 also proves that lit stars go dark again.
    const std::pair<int, int> cases[] = {{5, 3}, {-1, 0}, {2, 2}, {0, 0}};
    for (const auto& [count, expected] : cases) {
        row->ShowStars(count);
        // Four frames are enough for three stars at one per frame, with one to spare.
        for (int f = 0; f < 4; ++f) world.Step(1.0f / 60);
        EXPECT_EQ(lit(), expected) << "ShowStars(" << count << ")";
    }
    // 3 + 0 + 2 + 0 stars were lit over the four cases; darkening a star does not call the
    // callback.
    EXPECT_EQ(enabledCalls, 5);
    // After the final count of zero the star is opaque black but still has the filled sprite, so
    // the colour and not the sprite tells whether a star is lit.
    EXPECT_EQ(stars[2]->starImage->color, glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(stars[2]->starImage->sprite, "filled");
}

TEST(ButtonGroup, TurnsInteractionAndOpacityTogether) {
    engine::World world;
    engine::GameObject* g = world.CreateObject("Continue");
    // The group sits on the same object as the button component and is not assigned to it anywhere
    // in the test.
    auto* group = g->AddComponent<engine::ui::CanvasGroup>();
    auto* button = g->AddComponent<ButtonUniteractable>();
    std::vector<bool> told;
    button->onButtonInteractableChanged.AddListener([&told](bool on) { told.push_back(on); });
    world.Step(1.0f / 60);
    button->MakeButtonInteractable(false);
    EXPECT_FALSE(group->interactable);
    EXPECT_FLOAT_EQ(group->alpha, 0.3f);
    button->MakeButtonInteractable(true);
    EXPECT_TRUE(group->interactable);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    // Listeners are told the new state on each change, in the order of the calls.
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

}  // namespace

namespace {

using namespace game_scene_test;
using namespace Script::LicenseLevel;

// The result screens' ways on hand the level they load to its scene: the one the level setter
// read (retry) or the one after it (next level), whatever the shared records say meanwhile.
TEST_F(ResultScreenTest, RetryAndNextLevelHandTheirLevelToTheScenesLoad) {
    Start(1, false);
    // The load argument has to be on the scene before the level setter runs, because that is where
    // the setter takes the level from.
    world.activeScene().loadArgument = LevelSelection{LevelUnlockManager::StateRef(state), Level(1)};
    world.CreateObject("LevelSetter")->AddComponent<LevelSetter>();
    std::vector<std::string> handed;  // the level each load was given
    // Stands in for building a scene and records which level came with the load, or "none" if no
    // valid selection was handed over.
    world.SetSceneBuilder([&handed](const std::string&, engine::World&, engine::Scene& scene) {
        const auto* selection = scene.LoadArgument<LevelSelection>();
        handed.push_back(selection && *selection ? selection->level->levelName : "none");
        return true;
    });
    // If the ways out read the shared record, retry would hand over level 3 instead of level 1.
    state->SelectCurrentLevel(Level(3));  // a stray change of the shared record is not what plays

    results->RestartLevel();
    // Both loads are asked for before the frame ends, so each must carry its own selection: level
    // 1, "Market Road", for the retry and level 2, "Ring Road", for the next level.
    results->LoadNextLevel();
    Frames(1);
    EXPECT_EQ(handed, (std::vector<std::string>{"Market Road", "Ring Road"}));
}

}  // namespace
