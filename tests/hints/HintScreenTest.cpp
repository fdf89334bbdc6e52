// The hint screen and the texts: touches reach a control under a hand element only while its
// hand plays (tutorial levels; other levels are left alone), the mask manager's dimming, and the
// notification sender's choice of text by gearbox, steering style and on-screen controls.

#include <gtest/gtest.h>

#include "controls/OnScreenControlsSave.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hints/GearHelperCondition.h"
#include "hints/HelperCutOut.h"
#include "hints/PlayerGameManagerHelperNotificationSender.h"
#include "shell/settings/GameSetting.h"
#include "tests/hints/HintScene.h"

namespace hints_test {
namespace {

TEST(HintTouchGating, InATutorialAControlReactsOnlyWhileItsHandPlays) {
    HintScene scene(true);
    scene.AddHand("BrakeHand");
    scene.AddHand("AccelHand");
    // Adding a hand does not switch its control off; that happens in the first frame below.
    EXPECT_TRUE(scene.Touchable("BrakeHand")) << "before the screen's first frame";
    scene.Frames(1);
    EXPECT_FALSE(scene.Touchable("BrakeHand"));
    EXPECT_FALSE(scene.Touchable("AccelHand"));
    EXPECT_EQ(scene.mask->maskBackGround->color, scene.mask->onColor);
    // One profile for each AddHand call above.
    EXPECT_EQ(scene.mask->profiles().size(), 2u);
    scene.Seconds(0.6f);
    scene.screen->PlayHelperHand("BrakeHand", "Click", "Brake");
    EXPECT_TRUE(scene.Touchable("BrakeHand"));
    EXPECT_FALSE(scene.Touchable("AccelHand")) << "only the hinted control";
    EXPECT_TRUE(scene.HandShown("BrakeHand"));
    EXPECT_TRUE(scene.hands["BrakeHand"]->maskObject->activeSelf());
    // Stopping has to undo all that playing did: the control's touches, the pointer and the mask.
    scene.screen->StopHelperHand("BrakeHand");
    EXPECT_FALSE(scene.Touchable("BrakeHand")) << "inert again after its hint";
    EXPECT_FALSE(scene.HandShown("BrakeHand"));
    EXPECT_FALSE(scene.hands["BrakeHand"]->maskObject->activeSelf());
}

TEST(HintTouchGating, InOtherLevelsControlsAlwaysReact) {
    HintScene scene(false);
    scene.AddHand("BrakeHand");
    // Set explicitly so the checks start from a known state and a later false could only come from
    // the hint code.
    scene.buttons["BrakeHand"]->raycastTarget = true;
    scene.Seconds(0.6f);
    EXPECT_TRUE(scene.Touchable("BrakeHand"));
    EXPECT_EQ(scene.mask->maskBackGround->color, scene.mask->ofColor);
    scene.screen->PlayHelperHand("BrakeHand", "Click", "");
    // In a tutorial this same call makes the control inert; here it must leave touches on.
    scene.screen->StopHelperHand("BrakeHand");
    EXPECT_TRUE(scene.Touchable("BrakeHand"));
}

// The sender is tested without running any hint: the tests change the settings, activate the
// sender's object and read the notificationField of the two hints.
class HintTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The preferences and the shared settings outlive a single test, so stored values are
        // wiped first and the cached ones reset after that.
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::DeleteAll();
        GameSetting::Reset();
        OnScreenControlsSave::ResetShared();
        // Fixed to shown, so the ordinary texts are expected unless a test hides the controls
        // itself.
        OnScreenControlsSave::Shared().SetShowOnScreenControls(true);
        // AddHint needs some condition type; which one does not matter, as neither hint is
        // started.
        gear = scene.AddHint<GearHelperCondition>(1, "GearHand", "").first;
        steer = scene.AddHint<GearHelperCondition>(2, "SteerHand", "").first;
        engine::GameObject* object = scene.world.CreateObject("Sender");
        // Inactive before the sender is added, because activation sends the texts. Each test can
        // then choose its settings first, with helperList already filled.
        object->SetActive(false);
        sender = object->AddComponent<PlayerGameManagerHelperNotificationSender>();
        NotificationProfile<PlayerGameManagerHelper> g;
        g.helper = gear;
        g.notificationType = EHelperNotificationList::EGear;
        g.automaticGearNotification = "auto";
        g.manualGearNotification = "manual";
        g.keyNotification = "press shift";
        // No key text is set for this profile, so hiding the on-screen controls falls back to the
        // text for the steering type.
        NotificationProfile<PlayerGameManagerHelper> s;
        s.helper = steer;
        s.notificationType = EHelperNotificationList::EControl;
        s.buttonControlNotification = "buttons";
        s.steeringControlNotification = "wheel";
        s.tiltControlNotification = "tilt";
        sender->helperList = {g, s};
    }
    // Leaves default settings behind for whichever test runs next in the same process.
    void TearDown() override {
        GameSetting::Reset();
        OnScreenControlsSave::ResetShared();
        engine::PlayerPrefs::Close();
    }

    HintScene scene;
    PlayerGameManagerHelper* gear = nullptr;
    PlayerGameManagerHelper* steer = nullptr;
    PlayerGameManagerHelperNotificationSender* sender = nullptr;
};

TEST_F(HintTextTest, TheTextsFollowTheStoredControlSettings) {
    // Stored while the sender is still inactive, so the texts checked below come from activation.
    GameSetting::ControlsSave().SetGearType(EGearType::Manual);
    GameSetting::ControlsSave().SetSteerType(EInputSteerType::Tilt);
    sender->gameObject().SetActive(true);
    EXPECT_EQ(gear->notificationField, "manual");
    EXPECT_EQ(steer->notificationField, "tilt");

    // Re-enabling re-sends, with the settings of that moment.
    sender->gameObject().SetActive(false);
    GameSetting::ControlsSave().SetGearType(EGearType::Automation);
    GameSetting::ControlsSave().SetSteerType(EInputSteerType::Steer);
    // A marker value: if activation did not send again, the checks below would find it instead of
    // the new texts.
    gear->notificationField = steer->notificationField = "stale";
    sender->gameObject().SetActive(true);
    EXPECT_EQ(gear->notificationField, "auto");
    EXPECT_EQ(steer->notificationField, "wheel");

    // A change while the tutorial runs reaches the texts at once.
    GameSetting::ControlsSave().SetSteerType(EInputSteerType::Button);
    EXPECT_EQ(steer->notificationField, "buttons");

    // An unknown stored value leaves the text as it is.
    GameSetting::ControlsSave().steerType = static_cast<EInputSteerType>(7);
    steer->notificationField = "kept";
    // Called by hand, since the value above was written straight to the field and not through its
    // setter.
    sender->SendNotification();
    EXPECT_EQ(steer->notificationField, "kept");
}

TEST_F(HintTextTest, WithTheOnScreenControlsHiddenTheTextNamesTheKey) {
    OnScreenControlsSave::Shared().SetShowOnScreenControls(false);
    sender->gameObject().SetActive(true);
    EXPECT_EQ(gear->notificationField, "press shift");
    EXPECT_EQ(steer->notificationField, "buttons") << "no key text authored: the setting's text";
    // The sender stays active here, so the new text shows that this switch alone triggers a send.
    // With the preferences wiped, the gear type is the default, hence the automatic text.
    OnScreenControlsSave::Shared().SetShowOnScreenControls(true);
    EXPECT_EQ(gear->notificationField, "auto");
}

}  // namespace
}  // namespace hints_test

namespace hints_test {
namespace {

// The cut-out: four panels dim the screen around the control the hand points at.
TEST(HintCutOut, ThePanelsLeaveAHoleOverTheControlAndFollowIt) {
    // The screen size is static and shared, so it is fixed before the scene is built; the points
    // tested below assume 1280 by 720.
    engine::ui::Canvas::SetScreenSize(1280, 720);
    HintScene scene(true);
    GamePlayUIHelperChildObject* hand = scene.AddHand("BrakeHand");
    engine::GameObject* control = &scene.buttons["BrakeHand"]->gameObject();
    auto& rect = engine::ui::RectTransform::Of(*control);
    rect.SetSizeDelta({100, 200});
    rect.SetAnchoredPosition({300, -100});
    hand->targetPaths = {"HintScreen/BrakeHandButton"};
    engine::GameObject* mask = hand->maskObject.Get();
    // The mask and the hand element both have to fill the screen, because the panels inside them
    // must reach its edges.
    engine::ui::RectTransform::Of(*mask).StretchToParent();
    engine::ui::RectTransform::Of(hand->gameObject()).StretchToParent();
    auto* cut = mask->AddComponent<HelperCutOut>();
    cut->padding = 10;
    std::vector<engine::ui::Image*> panels;
    // Iterates over the addresses of the four fields, so that the assignment at the end of the
    // loop fills the cut-out itself and not a copy.
    for (auto* side : {&cut->top, &cut->bottom, &cut->left, &cut->right}) {
        engine::GameObject* panel = HintScene::Child(*mask, "Panel");
        panels.push_back(panel->AddComponent<engine::ui::Image>());
        *side = panel;
    }
    scene.Seconds(0.6f);
    scene.screen->PlayHelperHand("BrakeHand", "Click", "");
    // The mask becomes active with the hand, and a frame has to pass for the panels to be laid out
    // around the control.
    scene.Frames(1);
    const auto covered = [&](glm::vec2 p) {
        for (auto* panel : panels)
            if (engine::ui::RectTransform::Of(panel->gameObject()).ContainsScreenPoint(p)) return true;
        return false;
    };
    // A copy of the bounds at this moment; it keeps the old place after the control has moved.
    const engine::ui::Rect hole = rect.ScreenBounds();
    EXPECT_FALSE(covered(hole.center())) << "the control shows through";
    EXPECT_FALSE(covered(hole.min() + glm::vec2(2)));
    // With a padding of 10, a point 14 beyond the corner on both axes is outside the hole, while
    // the point 2 inside the corner is clear.
    EXPECT_TRUE(covered(hole.min() - glm::vec2(14))) << "dimmed beyond the padding";
    EXPECT_TRUE(covered({20, 20}));
    EXPECT_TRUE(covered({1260, 700}));
    // This point shares the hole's column and the next one its row, so the panels must fill the
    // strips beside the hole and not just the corners.
    EXPECT_TRUE(covered({hole.center().x, 700}));
    EXPECT_TRUE(covered({20, hole.center().y}));
    // The hand's finger is on the control.
    EXPECT_LT(glm::distance(glm::vec2(hand->helperHand->transform().position()), hole.center()), 1.0f);

    // The control moves (another layout): the hole follows.
    rect.SetAnchoredPosition({-300, 100});
    // The panels are laid out again during a frame, so moving the control alone would leave the
    // hole where it was.
    scene.Frames(1);
    const engine::ui::Rect moved = rect.ScreenBounds();
    EXPECT_FALSE(covered(moved.center()));
    // The control moved 600 units sideways, far more than the padded hole's width of 120, so the
    // old centre must be dimmed now.
    EXPECT_TRUE(covered(hole.center()));
}

}  // namespace
}  // namespace hints_test
