// The life of a hint chain: the timeline with the default timings, a condition that already holds
// when its hint starts, a chain that ends without completing the level, the hand and the text on
// the hint screen, and a condition that cannot judge its comparison.

#include <gtest/gtest.h>

#include "shell/localization/LanguageManager.h"
#include "hints/AccelerationHelper.h"
#include "hints/GearHelperCondition.h"
#include "tests/hints/HintScene.h"

namespace hints_test {
namespace {

// Plays hints frame by frame and compares the moments at which they show, are done and are removed
// with the expected waits. Setting the gear or speed on the rig's controller stands for the
// player's action, and the scene records the moments by hint id. A chain begun with Start()
// includes the starter's wait, while calling EValuateHelper() on a hint skips it. Once a hint is
// removed, its child follows or, if it is marked as last, the level completes. The final two tests
// use no hints and call the hint screen directly.
constexpr double kFrameTime = 1.0 / 60;
// About 42 ms. Waits end on frame boundaries, so a recorded moment can lie a frame or two off the
// exact time.
constexpr double kTolerance = 2.5 * kFrameTime;

class HintChainTest : public ::testing::Test {
protected:
    HintScene scene;
};

TEST_F(HintChainTest, TheChainFollowsTheTimelineAndTheLastHintCompletesTheLevel) {
    scene.AddHand("GearHand");
    scene.AddHand("AccelHand");
    // The number is the key into shownAt, doneAt and removedAt, and the hand name has to match one
    // added above.
    auto [gear, inGear] = scene.AddHint<GearHelperCondition>(1, "GearHand", "Move the gear lever to D");
    inGear->valueCompareType = EValueCompareType::EqualsTo;
    inGear->compareValue = 1;
    auto [drive, fast] = scene.AddHint<AccelerationHelper>(2, "AccelHand", "Press the accelerator");
    fast->valueCompareType = EValueCompareType::GreaterThan;
    fast->compareValue = 10;
    // Only the first hint is started below; the second is reached solely through this link.
    gear->childGamePlayHelper = drive;
    drive->isLastTutorial = true;
    scene.Start(gear);
    const double t0 = HintScene::Now();

    scene.Seconds(0.9f);
    EXPECT_FALSE(scene.shownAt.count(1)) << "starter 0.5 s, then the hint's own 0.5 s";
    scene.Seconds(0.2f);
    ASSERT_TRUE(scene.shownAt.count(1));
    // The two waits of 0.5 s add up to 1.0 s, which lies between the checks at 0.9 s and 1.1 s.
    EXPECT_NEAR(scene.shownAt[1] - t0, 1.0, kTolerance);
    EXPECT_TRUE(scene.HandShown("GearHand"));
    EXPECT_FALSE(scene.HandShown("AccelHand"));
    EXPECT_EQ(scene.notification->shownText(), "Move the gear lever to D");
    EXPECT_TRUE(scene.notification->notificationObject->activeSelf());

    scene.Seconds(1.0f);  // the player puts the car in gear at 2.1 s
    EXPECT_FALSE(scene.doneAt.count(1));
    scene.rig.controller->gear = 1;
    const double acted = HintScene::Now();
    scene.Frames(2);
    ASSERT_TRUE(scene.doneAt.count(1));
    EXPECT_NEAR(scene.doneAt[1], acted, kTolerance);
    EXPECT_TRUE(scene.HandShown("GearHand")) << "the hand stays stopWaitTime (1 s)";
    // Together with the two frames above this passes the 1 s stop time, after which hand, text and
    // notification all have to be gone.
    scene.Seconds(1.1f);
    EXPECT_FALSE(scene.HandShown("GearHand"));
    EXPECT_NEAR(scene.removedAt[1] - acted, 1.0, kTolerance);
    EXPECT_TRUE(scene.notification->shownText().empty());
    EXPECT_FALSE(scene.notification->notificationObject->activeSelf());

    // The next hint: switchTime (2 s) after the removal, then its own 0.5 s.
    ASSERT_TRUE(scene.StepUntil([&] { return scene.shownAt.count(2) > 0; }, 4.0f));
    EXPECT_NEAR(scene.shownAt[2] - scene.removedAt[1], 2.5, kTolerance);
    EXPECT_TRUE(scene.HandShown("AccelHand"));
    EXPECT_EQ(scene.notification->shownText(), "Press the accelerator");

    scene.rig.controller->SetSpeedPerHour(12);
    // successAt is negative until the level completes. At 12 the speed is above 10, so the hint is
    // done at once; 1 s to the removal and 1 s more to completion make about 2 s, well within the
    // limit of 4.
    ASSERT_TRUE(scene.StepUntil([&] { return scene.successAt >= 0; }, 4.0f));
    EXPECT_NEAR(scene.removedAt[2] - scene.doneAt[2], 1.0, kTolerance);
    EXPECT_NEAR(scene.successAt - scene.removedAt[2], 1.0, kTolerance) << "complete 1 s after the last hand went";
    EXPECT_FALSE(scene.flag->HasViolatedARule());
    EXPECT_FALSE(scene.mask->maskBackGround->gameObject().activeSelf()) << "the dimming ends with the tutorial";
}

TEST_F(HintChainTest, AConditionThatAlreadyHoldsStillShowsTheHandOnce) {
    scene.AddHand("GearHand");
    auto [hint, condition] = scene.AddHint<GearHelperCondition>(1, "GearHand", "Gear");
    condition->valueCompareType = EValueCompareType::EqualsTo;
    condition->compareValue = 0;  // neutral: true from the start
    int helps = 0, singles = 0;
    // The two events are counted apart: helpEvent fires for each frame of waiting,
    // singleHelpCallEvent once when the hint shows.
    hint->helpEvent.AddListener([&] { ++helps; });
    hint->singleHelpCallEvent.AddListener([&] { ++singles; });
    hint->EValuateHelper();
    scene.Seconds(0.4f);
    EXPECT_FALSE(scene.HandShown("GearHand")) << "the hint still waits its 0.5 s";
    scene.Seconds(0.2f);
    EXPECT_TRUE(scene.HandShown("GearHand"));
    EXPECT_EQ(singles, 1);
    EXPECT_EQ(helps, 0) << "fulfilled at once: Help() is never called";
    // The hand appears at 0.5 s and stays 1 s even though the condition holds, so it is gone by
    // 1.5 s; the clock now stands at 1.7 s.
    scene.Seconds(1.1f);
    EXPECT_FALSE(scene.HandShown("GearHand"));
    scene.Seconds(5.0f);
    EXPECT_EQ(singles, 1) << "never shown twice";
    EXPECT_LT(scene.successAt, 0) << "not the last hint";
}

TEST_F(HintChainTest, AChainEndWithoutLastTutorialLeavesTheLevelOpen) {
    scene.AddHand("GearHand");
    auto [hint, condition] = scene.AddHint<GearHelperCondition>(1, "GearHand", "Gear");
    condition->valueCompareType = EValueCompareType::GreaterThan;
    condition->compareValue = 0;
    int helps = 0;
    hint->helpEvent.AddListener([&] { ++helps; });
    scene.Start(hint);
    scene.Seconds(2.0f);
    // The hint shows after about 1 s, leaving about 1 s of waiting, or some 60 calls. Asking for
    // more than 30 leaves room for timing while ruling out a single call.
    EXPECT_GT(helps, 30) << "Help() every frame the hint waits";
    scene.rig.controller->gear = 2;
    // Long enough for the removal and for a completion to follow, so a negative successAt
    // afterwards means that none came.
    scene.Seconds(6.0f);
    EXPECT_TRUE(scene.removedAt.count(1));
    EXPECT_FALSE(scene.HandShown("GearHand"));
    EXPECT_LT(scene.successAt, 0);
    EXPECT_EQ(hint->phase(), GamePlayHelperBase::Phase::Removed);
}

TEST_F(HintChainTest, NotEqualsToWithASpeedStopsTheEvaluationWithAnError) {
    scene.AddHand("AccelHand");
    auto [hint, condition] = scene.AddHint<AccelerationHelper>(1, "AccelHand", "Speed");
    condition->valueCompareType = EValueCompareType::NotEqualsTo;
    GHelperCondition<AccelerationHelper::Watch> holder;
    // Called directly, the condition lets its exception reach the test. In the run below the error
    // ends the hint's evaluation without leaving the frame loop.
    EXPECT_THROW(condition->Condition(holder), std::logic_error);
    int helps = 0;
    hint->helpEvent.AddListener([&] { ++helps; });
    hint->EValuateHelper();
    scene.Seconds(2.0f);
    EXPECT_TRUE(scene.shownAt.count(1));
    EXPECT_EQ(helps, 0) << "the evaluation ended at its first check";
    // A later change of speed does not revive the evaluation: the hint is never done and remains
    // in its showing phase.
    scene.rig.controller->SetSpeedPerHour(30);
    scene.Seconds(2.0f);
    EXPECT_FALSE(scene.doneAt.count(1));
    EXPECT_EQ(hint->phase(), GamePlayHelperBase::Phase::Showing);
}

TEST_F(HintChainTest, AnUnknownHandStillShowsTheText) {
    scene.AddHand("GearHand");
    scene.Seconds(0.6f);  // the screen has filed its hands
    scene.screen->PlayHelperHand("NoSuchHand", "Click", "Look here");
    EXPECT_FALSE(scene.HandShown("GearHand"));
    EXPECT_EQ(scene.notification->shownText(), "Look here");
    EXPECT_TRUE(scene.notification->notificationObject->activeSelf());
    // Stopping by the same unknown name still takes the notification down, so hiding the text does
    // not depend on finding a hand.
    scene.screen->StopHelperHand("NoSuchHand");
    EXPECT_FALSE(scene.notification->notificationObject->activeSelf());
}

TEST_F(HintChainTest, TheHintTextStaysUpThroughALanguageChange) {
    scene.AddHand("GearHand");
    scene.Seconds(0.6f);
    scene.screen->PlayHelperHand("GearHand", "Click", "Move the gear lever to D");
    scene.Frames(1);
    engine::ui::Text* label = scene.notification->notificationText->label.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Move the gear lever to D");
    LanguageManager* language = LanguageManager::Instance();
    ASSERT_NE(language, nullptr);
    language->ChangeLanguage(ELanguage::Hindi);
    // The label is read one frame after the language change, and the notification must still carry
    // the hint's text.
    scene.Frames(1);
    EXPECT_EQ(label->text, "Move the gear lever to D") << "the key's text, in the new language";
    scene.screen->StopHelperHand("GearHand");
    // The hint is stopped before the language changes back, so the check below also shows that a
    // language change does not bring a stopped hint up again.
    language->ChangeLanguage(ELanguage::English);
    EXPECT_FALSE(scene.notification->notificationObject->activeSelf());
}

}  // namespace
}  // namespace hints_test
