// The driving screen's own controls as the game's content builds them
// (content/prefabs/ui/LevelHud.json): the pause button and the pause panel it opens, the back key,
// and the level clock.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/GameEvent.h"
#include "core/GameManager.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "shell/panels/PanelsHandlerEvent.h"
#include "engine/core/Time.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/LevelTimerText.h"
#include "progression/StarSystemHandler.h"
#include "tests/core/CoreUiFixture.h"
#include "tests/core/ScreenPrefab.h"

namespace {

using engine::GameObject;
using engine::ui::RectTransform;
using screentest::Named;
using Script::LicenseLevel::LevelTimerText;
using Script::LicenseLevel::StarSystemHandler;

// Builds the driving screen's prefab beside a StarSystemHandler clock and works it as a player
// would, with taps, back presses and stepped frames. Results are read from the panel's active
// flag, the engine's time scale, GameManager's pause state and the clock's text. The tests step
// kPanelFrames after a tap or back press before they look at the panel, to give it time to open or
// close.
constexpr int kPanelFrames = 20;

class LevelHudTest : public coretest::CoreUiFixture {
protected:
    // The screen size is set before the prefab is built because the layout test measures in a 1280
    // by 720 screen. A fatal check here makes gtest skip the test body, so the tests use hud and
    // pausePanel unchecked.
    void SetUp() override {
        CoreUiFixture::SetUp();
        engine::ui::Canvas::SetScreenSize(1280, 720);
        clock = world().CreateObject("Progression")->AddComponent<StarSystemHandler>();
        hud = screentest::BuildPrefab(world(), "ui/LevelHud", "hud");
        ASSERT_NE(hud, nullptr);
        pausePanel = &Named(*hud, "PausePanel");
        Step();
    }
    std::string ClockText() const {
        return Named(*hud, "LevelTimer").GetComponentInChildren<engine::ui::Text>()->text;
    }

    StarSystemHandler* clock = nullptr;
    GameObject* hud = nullptr;
    GameObject* pausePanel = nullptr;
};

TEST_F(LevelHudTest, ThePauseButtonSitsTopRightAndTheClockTopLeft) {
    // Screen y grows upwards with the top edge at 720, so both controls must lie in the band from
    // 610 to 720.
    const engine::ui::Rect pause = RectTransform::Of(Named(*hud, "PauseButton")).ScreenBounds();
    EXPECT_NEAR(pause.center().x, 1280.0f - 60.0f, 0.5f);
    EXPECT_GE(pause.y, 720.0f - 110.0f) << "level with the rear-view mirror, clear of the notices";
    EXPECT_LE(pause.yMax(), 720.0f);
    const engine::ui::Rect timer = RectTransform::Of(Named(*hud, "LevelTimer")).ScreenBounds();
    EXPECT_GE(timer.x, 0.0f);
    EXPECT_LE(timer.xMax(), 300.0f);
    EXPECT_GE(timer.y, 720.0f - 110.0f);
    EXPECT_LE(timer.yMax(), 720.0f);
    EXPECT_FALSE(pausePanel->activeSelf());
}

TEST_F(LevelHudTest, TheClockShowsMinutesAndTwoDigitSeconds) {
    // Seconds are cut, not rounded, and minutes do not roll over into hours: 3725 is 62 * 60 + 5,
    // shown as 62:05. Negative and NaN input give 0:00, and a huge value stops at 1440 minutes,
    // which is one day.
    const std::pair<float, std::string> cases[] = {
        {0.0f, "0:00"},     {9.99f, "0:09"}, {65.0f, "1:05"},
        {3725.0f, "62:05"}, {-3.0f, "0:00"}, {std::numeric_limits<float>::quiet_NaN(), "0:00"},
        {1e30f, "1440:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(LevelTimerText::Format(seconds), text) << seconds;
}

TEST_F(LevelHudTest, TheClockFollowsTheLevelClockAndKeepsItsLastTimeWhenTheClockStops) {
    ASSERT_TRUE(clock->timer) << "the level clock runs from the first frame";
    Step(61);
    EXPECT_EQ(ClockText(), "0:01");
    // 125.2 is 2 * 60 + 5.2, so the little time the next frame adds does not carry the text on to
    // 2:06.
    clock->currentTime = 125.2f;
    Step();
    EXPECT_EQ(ClockText(), "2:05");
    // The course is completed: the clock stops and holds the finishing time less the allowance.
    clock->timer = false;
    // 95 seconds would read 1:35, so the unchanged 2:05 shows that the text ignores currentTime
    // once timer is false.
    clock->currentTime = 95.0f;
    Step();
    EXPECT_EQ(ClockText(), "2:05");
}

TEST_F(LevelHudTest, ThePauseButtonStopsTheGameAndItsClockUntilThePanelCloses) {
    Step(30);
    TapOn(Named(*hud, "PauseButton"));
    Step(kPanelFrames);
    EXPECT_TRUE(pausePanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(GameManager::IsGamePaused());
    const float stoppedAt = clock->currentTime;
    Step(120);
    EXPECT_FLOAT_EQ(clock->currentTime, stoppedAt) << "no level time passes while paused";
    TapOn(Named(*pausePanel, "ResumeButton"));
    Step(kPanelFrames);
    EXPECT_FALSE(pausePanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Step(30);
    EXPECT_GT(clock->currentTime, stoppedAt);
}

TEST_F(LevelHudTest, TheBackKeyClosesThePausePanelBeforeAskingToLeave) {
    int exitRequests = 0;
    PanelsHandlerEvent::OnRequestExitPanelOpen().Add([&] { ++exitRequests; });
    TapOn(Named(*hud, "PauseButton"));
    Step(kPanelFrames);
    PressBack();
    Step(kPanelFrames);
    EXPECT_FALSE(pausePanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The first back press is used up by closing the panel, so the count is still 0; the second
    // finds no panel open and raises it to 1.
    EXPECT_EQ(exitRequests, 0);
    PressBack();
    EXPECT_EQ(exitRequests, 1) << "with no panel open the back key asks to leave";
    Step(kPanelFrames);
    EXPECT_TRUE(pausePanel->activeSelf()) << "and, while driving, pauses";
    EXPECT_TRUE(GameManager::IsGamePaused());
    PressBack();
    Step(kPanelFrames);
    EXPECT_FALSE(GameManager::IsGamePaused());
}

TEST_F(LevelHudTest, OnceTheLevelIsOverTheBackKeyDoesNotPauseUntilAContinue) {
    auto* outcome = world().CreateObject("Outcome")->AddComponent<GlobalTrafficRuleEventHandler>();
    auto* events = world().CreateObject("Events")->AddComponent<GameEvent>();
    // Runs a frame so that both new components have started before the failure is reported.
    Step();
    outcome->OnLevelFailedCall("You hit an obstacle");
    PressBack();
    Step(kPanelFrames);
    EXPECT_FALSE(pausePanel->activeSelf());
    EXPECT_FALSE(GameManager::IsGamePaused());

    events->ResetToCheckPoint();  // a continue: driving again
    PressBack();
    Step(kPanelFrames);
    EXPECT_TRUE(pausePanel->activeSelf());
}

}  // namespace
