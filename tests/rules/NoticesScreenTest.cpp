// The rule notices as the game's content builds them (content/prefabs/ui/Notices.json): where
// they sit on screens of several shapes, how long each stays, the appearing animation that
// replays for every notice, and which label shows which text.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/core/ScreenPrefab.h"
#include "tests/rules/LevelTestScene.h"

namespace {

using engine::GameObject;
using engine::ui::RectTransform;
using screentest::Named;
constexpr ETrafficRuleState kSuccess = ETrafficRuleState::TrafficRuleSuccess;
constexpr ETrafficRuleState kFailed = ETrafficRuleState::TrafficRuleFailed;

class NoticesScreenTest : public ::testing::Test, public rules_test::LevelTestScene {
protected:
    // SetScreenSize is static and the layout test below leaves it at 2400 x 1080, so each test
    // sets 1280 x 720 again before the prefab is built.
    NoticesScreenTest() {
        engine::ui::Canvas::SetScreenSize(1280, 720);
        screen = screentest::BuildPrefab(world, "ui/Notices", "notices");
        info = &Named(*screen, "InfoNotice");
        failure = &Named(*screen, "FailureNotice");
        timed = &Named(*screen, "TimedNotice");
        Frames(1);  // the display subscribes on its first frame
    }
    // Invoke reaches the display before it returns, which lets a test check a panel right after
    // the call without stepping a frame.
    void Rule(const std::string& text, ETrafficRuleState state) { hub->OnTrafficRule().Invoke(text, state); }
    void Countdown(const std::string& text, float seconds) { hub->OnStop().Invoke(text, kSuccess, seconds); }
    static std::string TextOn(const GameObject& panel) {
        return panel.GetComponentInChildren<engine::ui::Text>(true)->text;
    }
    static float Scale(const GameObject& panel) { return panel.transform().localScale().x; }
    static float Alpha(const GameObject& panel) {
        return panel.GetComponent<engine::ui::CanvasGroup>()->alpha;
    }

    GameObject* screen = nullptr;
    GameObject* info = nullptr;
    GameObject* failure = nullptr;
    GameObject* timed = nullptr;
};

TEST_F(NoticesScreenTest, NoticesSitCentredInTheirBandAndNeverTakeATouch) {
    Rule("Speed limit 30 km/h", kSuccess);
    Countdown("Wait Until 3 Second", 10.0f);
    // 1.5 s is past the one second the first information notice waits and well inside the ten of
    // the countdown, so both panels are up together for the layout checks.
    Seconds(1.5f);
    ASSERT_TRUE(info->activeSelf());
    ASSERT_TRUE(timed->activeSelf());
    EXPECT_GE(screen->GetComponent<engine::ui::Canvas>()->sortingOrder, 30);
    for (glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1920, 1080), glm::ivec2(2400, 1080)}) {
        SCOPED_TRACE(size.x);
        engine::ui::Canvas::SetScreenSize(size.x, size.y);
        screen->GetComponent<engine::ui::Canvas>()->UpdateLayout();
        // The canvas scales the 1280 x 720 layout by the mean of the width and height ratios.
        const float scale = std::sqrt(size.x / 1280.0f * (size.y / 720.0f));
        // For 2400 x 1080 the ratios are 1.875 and 1.5, so the scale is the square root of 2.8125,
        // about 1.677, and the band of 130 to 230 layout units becomes about 218 to 386 pixels
        // from the top.
        for (GameObject* notice : {info, timed}) {
            const engine::ui::Rect r = RectTransform::Of(*notice).ScreenBounds();
            // Screen bounds have y growing upwards from the bottom edge, so the height minus yMax
            // is the gap above the notice. The half pixel in the checks below allows for rounding.
            const float top = static_cast<float>(size.y) - r.yMax(),
                        bottom = static_cast<float>(size.y) - r.y;
            EXPECT_GE(top, 130.0f * scale - 0.5f) << notice->name() << ": below the rear-view mirror";
            EXPECT_LE(bottom, 230.0f * scale + 0.5f) << notice->name();
            EXPECT_NEAR(r.center().x, size.x * 0.5f, 0.5f) << notice->name();
        }
        EXPECT_FALSE(
            RectTransform::Of(*info).ScreenBounds().Overlaps(RectTransform::Of(*timed).ScreenBounds()))
            << "a countdown shows under the rule of its zone";
    }
    for (const engine::ui::Graphic* g : screen->GetComponentsInChildren<engine::ui::Graphic>(true))
        EXPECT_FALSE(g->raycastTarget) << g->name() << ": the driving controls under a notice keep working";
}

TEST_F(NoticesScreenTest, TheFirstInformationNoticeWaitsASecondThenStaysFourSeconds) {
    Rule("Speed limit 30 km/h", kSuccess);
    Seconds(0.9f);
    EXPECT_FALSE(info->activeSelf()) << "the level's opening moments";
    Seconds(0.2f);
    ASSERT_TRUE(info->activeSelf());
    EXPECT_EQ(TextOn(*info), "Speed limit 30 km/h");
    // Shown at 1.0 s, the notice is due to go at 5.0 s: this check falls at 4.9 s and the next one
    // at 5.2 s.
    Seconds(3.8f);
    EXPECT_TRUE(info->activeSelf());
    Seconds(0.3f);
    EXPECT_FALSE(info->activeSelf());
    // Later notices of the run appear at once.
    Rule("Keep to the left lane", kSuccess);
    EXPECT_TRUE(info->activeSelf());
    EXPECT_EQ(TextOn(*info), "Keep to the left lane");
}

TEST_F(NoticesScreenTest, TheAppearingAnimationReplaysForEveryNoticeAlsoWhilePaused) {
    Rule("Speed limit 30 km/h", kSuccess);
    // The start wait ends at 1.0 s; one more frame catches the notice early in its animation,
    // while scale and alpha are still below 1.
    Seconds(1.0f);
    Frames(1);
    ASSERT_TRUE(info->activeSelf());
    EXPECT_LT(Scale(*info), 1.0f);
    EXPECT_LT(Alpha(*info), 1.0f);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Scale(*info), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(*info), 1.0f);

    // A new rule replaces the notice on screen: it appears again, from small, even with the game
    // paused (the animation runs on real time)...
    world.SetTimeScale(0.0f);
    Rule("Keep to the left lane", kSuccess);
    Frames(1);
    EXPECT_LT(Scale(*info), 1.0f);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Scale(*info), 1.0f);
    // ... but the time it stays is game time.
    Seconds(10.0f);
    // The four seconds of the stay have not run down, because game time stood still through the
    // real-time waits above. Once the time scale is back at 1, another 4.1 s is enough to end
    // them.
    EXPECT_TRUE(info->activeSelf());
    world.SetTimeScale(1.0f);
    Seconds(4.1f);
    EXPECT_FALSE(info->activeSelf());
    EXPECT_FLOAT_EQ(Scale(*info), 1.0f) << "a hidden notice is back at its own size";
    EXPECT_FLOAT_EQ(Alpha(*info), 1.0f);
}

TEST_F(NoticesScreenTest, TheFailureNoticeNamesTheBrokenRuleInPlaceOfTheInformation) {
    Rule("Speed limit 30 km/h", kSuccess);
    Seconds(1.5f);
    Rule("You crossed the speed limit of 30", kFailed);
    EXPECT_FALSE(info->activeSelf());
    ASSERT_TRUE(failure->activeSelf());
    EXPECT_EQ(TextOn(*failure), "You crossed the speed limit of 30");
    Seconds(30.0f);
    EXPECT_TRUE(failure->activeSelf()) << "until a continue from the checkpoint";
    // The two rectangles must be equal exactly. The information panel is hidden at this point, so
    // its bounds are read while it is inactive.
    EXPECT_EQ(RectTransform::Of(*failure).ScreenBounds(), RectTransform::Of(*info).ScreenBounds())
        << "in the information notice's place";
    events->ResetToCheckPoint();
    EXPECT_FALSE(failure->activeSelf());
}

TEST_F(NoticesScreenTest, TheCountdownStaysWhileItCountsAndGoesItsWaitAfterTheLast) {
    for (int second = 3; second >= 1; --second) {
        Countdown("Wait Until " + std::to_string(second) + " Second", 1.5f);
        EXPECT_TRUE(timed->activeSelf());
        EXPECT_EQ(TextOn(*timed), "Wait Until " + std::to_string(second) + " Second");
        Seconds(1.0f);
    }
    // "GO" comes at 3.0 s. If it did not replace the hide left by the last number, raised at 2.0 s
    // with a 1.5 s wait, the notice would vanish at 3.5 s and the check at 4.4 s would fail.
    Countdown("GO", 1.5f);
    EXPECT_EQ(TextOn(*timed), "GO");
    Seconds(1.4f);
    EXPECT_TRUE(timed->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(timed->activeSelf());
}

}  // namespace
