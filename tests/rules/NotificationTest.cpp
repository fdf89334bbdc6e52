// The notice display and the notice triggers: which panel shows which text, for how long, and
// what a reset does. Panels show and hide through their objects' active flags.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "shell/localization/LangChangeRecieve.h"
#include "shell/localization/LocText.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Content.h"
#include "engine/ui/Text.h"
#include "rules/Notification.h"
#include "rules/NotificationHandler.h"
#include "shell/timing/GameWait.h"
#include "tests/engine/prefs/LogLines.h"
#include "tests/rules/LevelTestScene.h"

namespace {

using namespace rules_test;
using Script::TrafficRuleSystem::ENotificationIntervalType;
using Script::TrafficRuleSystem::ENotificationType;
using Script::TrafficRuleSystem::Notification;
using Script::TrafficRuleSystem::NotificationHandler;
constexpr ETrafficRuleState kSuccess = ETrafficRuleState::TrafficRuleSuccess;
constexpr ETrafficRuleState kFailed = ETrafficRuleState::TrafficRuleFailed;

// A panel with its label as a child, the way the driving screen builds them.
struct Panel {
    // The label hangs under the panel object, so hiding the object hides the text with it. The
    // panel starts inactive, which means that a panel found shown in a test was put up by the
    // display or by the test itself.
    Panel(engine::World& world, const std::string& name) {
        object = world.CreateObject(name);
        engine::GameObject* label = world.CreateObject(name + "Text");
        label->transform().SetParent(&object->transform(), false);
        text = label->AddComponent<engine::ui::Text>();
        object->SetActive(false);
    }
    bool shown() const { return object->activeSelf(); }
    engine::GameObject* object = nullptr;
    engine::ui::Text* text = nullptr;
};

// Construction order matters here: the LevelTestScene base comes first and supplies the world,
// then the three panels are built in it, and only then does the constructor body hand their
// objects and labels to the display.
class NotificationTest : public ::testing::Test, public LevelTestScene {
protected:
    NotificationTest() {
        display = world.CreateObject("DrivingScreen")->AddComponent<NotificationHandler>();
        display->notificationObject = info.object;
        display->notificationText = info.text;
        display->levelFailedNotificationObject = failure.object;
        display->levelFailedNotificationText = failure.text;
        display->interactiveNotificationObject = timed.object;
        display->interactiveNotificationText = timed.text;
        // The waits differ on purpose from each other, 2 s before the first information notice and
        // 5 s on screen, so the timing checks can tell them apart. Tests that are not about the
        // start wait set it to 0.
        display->notificationStartWaitTime = 2.0f;
        display->notificationWaitTime = 5.0f;
        Frames(1);  // first frame: the display subscribes
    }
    void Rule(const std::string& text, ETrafficRuleState state) { hub->OnTrafficRule().Invoke(text, state); }

    Panel info{world, "Info"};
    Panel failure{world, "Failure"};
    Panel timed{world, "Timed"};
    NotificationHandler* display = nullptr;
};

TEST_F(NotificationTest, TheFirstInformationNoticeWaitsThenEachStaysItsTime) {
    Rule("Speed limit 40", kSuccess);
    // A rule notice writes its text to both labels at once, while the panels are still hidden. The
    // state decides only which panel is shown, so a label's text alone does not prove that its
    // notice is on screen.
    EXPECT_EQ(info.text->text, "Speed limit 40");
    EXPECT_EQ(failure.text->text, "Speed limit 40");
    // The show is due at 2.0 s and the hide 5 s after that, at 7.0 s. The checks fall just before
    // and after each: 1.9 and 2.1 s, then 6.9 and 7.2 s.
    Seconds(1.9f);
    EXPECT_FALSE(info.shown());
    Seconds(0.2f);
    EXPECT_TRUE(info.shown());
    EXPECT_TRUE(display->_hasStarted);
    Seconds(4.8f);
    EXPECT_TRUE(info.shown());
    Seconds(0.3f);
    EXPECT_FALSE(info.shown());

    // Later notices of the run appear at once.
    Rule("Use the indicator", kSuccess);
    EXPECT_TRUE(info.shown());
    EXPECT_EQ(info.text->text, "Use the indicator");
    Seconds(4.9f);
    EXPECT_TRUE(info.shown());
    Seconds(0.2f);
    EXPECT_FALSE(info.shown());
    EXPECT_FALSE(failure.shown());
}

TEST_F(NotificationTest, ASecondNoticeWithinTheStartWaitReplacesTheFirstAndRestartsTheWait) {
    Rule("First", kSuccess);
    Seconds(1.5f);
    Rule("Second", kSuccess);
    // The second notice is due 2 s after its own call, at 3.5 s, so the checks stand at 3.4 and
    // 3.6 s. An uncancelled first show would have come at 2.0 s and still be up at 3.4 s.
    Seconds(1.9f);  // 3.4 s after the first: its show was cancelled
    EXPECT_FALSE(info.shown());
    Seconds(0.2f);
    EXPECT_TRUE(info.shown());
    EXPECT_EQ(info.text->text, "Second");
}

TEST_F(NotificationTest, AFailureReplacesTheInformationNoticeAndStaysUntilAReset) {
    display->notificationStartWaitTime = 0.0f;
    Rule("Keep left", kSuccess);
    // With a start wait of 0 the test still steps two frames before it expects the panel, rather
    // than relying on the show happening inside the call.
    Frames(2);
    ASSERT_TRUE(info.shown());

    Rule("Stop at red light", kFailed);
    EXPECT_FALSE(info.shown());
    EXPECT_TRUE(failure.shown());
    EXPECT_EQ(failure.text->text, "Stop at red light");
    // Twenty seconds is four times the stay of an information notice. The failure panel has no
    // timed hide, and the information notice it replaced must not come back either.
    Seconds(20.0f);
    EXPECT_TRUE(failure.shown());
    EXPECT_FALSE(info.shown());

    events->ResetToCheckPoint();
    EXPECT_FALSE(failure.shown());
    // Clearing this flag makes the next information notice count as the first of a run again, so
    // it waits the start time once more.
    EXPECT_FALSE(display->_hasStarted);
}

TEST_F(NotificationTest, EmptyTextsChangeNothingOnScreen) {
    display->notificationStartWaitTime = 0.0f;
    Rule("Shown", kSuccess);
    Frames(2);
    ASSERT_TRUE(info.shown());
    struct Case {
        const char* sender;
        std::function<void()> send;
    };
    // The cases cover both states and both values of the show flag. An empty text must be dropped
    // before anything else is done: the hide call does not take the panel down, and the failed
    // ones do not open the failure panel.
    const std::vector<Case> cases = {
        {"OnTrafficRule success", [this] { Rule("", kSuccess); }},
        {"OnTrafficRule failed", [this] { Rule("", kFailed); }},
        {"OnParked show", [this] { hub->OnParked().Invoke("", kSuccess, true); }},
        {"OnParked hide", [this] { hub->OnParked().Invoke("", kSuccess, false); }},
        {"OnNotificationCall", [this] { hub->OnNotificationCall().Invoke("", kFailed, true); }},
    };
    for (const Case& c : cases) {
        c.send();
        // A step after each call gives a delayed change the chance to show itself before the
        // checks.
        Frames(1);
        EXPECT_TRUE(info.shown()) << c.sender;
        EXPECT_FALSE(failure.shown()) << c.sender;
        EXPECT_EQ(info.text->text, "Shown") << c.sender;
    }
}

TEST_F(NotificationTest, ACountdownKeepsTheTimedNoticeUpUntilItsWaitAfterTheLastCall) {
    // The number comes from integer division: i from 0 to 59 gives 3 and i from 60 to 119 gives 2,
    // so the last text is "Wait Until 2 Second". Each call restarts the one-second hide, which
    // therefore runs out only after the loop.
    for (int i = 0; i < 120; ++i) {  // two seconds of "Wait Until 3 Second", "2", ...
        hub->OnStop().Invoke("Wait Until " + std::to_string(3 - i / 60) + " Second", kSuccess, 1.0f);
        Frames(1);
        ASSERT_TRUE(timed.shown()) << i;
    }
    EXPECT_EQ(timed.text->text, "Wait Until 2 Second");
    Seconds(0.9f);
    EXPECT_TRUE(timed.shown());
    Seconds(0.2f);
    EXPECT_FALSE(timed.shown());

    // A failed countdown stays; an empty text hides it.
    hub->OnStop().Invoke("Wait Until 5 Second", kFailed, 1.0f);
    // The call passed a wait of 1 s, yet the notice is still up after 3 s: in the failed state the
    // wait is not used. Only here, on the countdown event, does an empty text take a panel down;
    // the other events ignore it.
    Seconds(3.0f);
    EXPECT_TRUE(timed.shown());
    hub->OnStop().Invoke("", kFailed, 0.0f);
    EXPECT_FALSE(timed.shown());
}

TEST_F(NotificationTest, TheInformationAndTimedHidesShareOneKey) {
    display->notificationStartWaitTime = 0.0f;
    Rule("Slow down", kSuccess);
    Frames(2);
    ASSERT_TRUE(info.shown());
    // The pending hide is registered under the display and this key. A second wait on the same
    // pair replaces the first, which is what the rest of the test relies on.
    EXPECT_TRUE(GameWait::IsWaiting(display, NotificationHandler::kPanelHideWait));

    // The countdown cancels the pending hide of the information notice and takes the key.
    hub->OnStop().Invoke("GO", kSuccess, 1.0f);
    Seconds(1.2f);
    EXPECT_FALSE(timed.shown());
    // By now more than 7 s have passed since the information notice came up, beyond its 5 s stay.
    // It is still shown because the countdown's hide took over the key and closed only the timed
    // panel.
    Seconds(6.0f);
    EXPECT_TRUE(info.shown());
}

TEST_F(NotificationTest, ParkingNoticesStayUntilTheirSenderHidesThem) {
    hub->OnParked().Invoke("Parked in bay 1", kSuccess, true);
    // No start wait applies to parking notices: this is the first notice of the run, the start
    // wait is 2 s, and the panel is up as soon as the call returns.
    EXPECT_TRUE(info.shown());
    EXPECT_EQ(info.text->text, "Parked in bay 1");
    EXPECT_EQ(failure.text->text, "Parked in bay 1");
    Seconds(10.0f);
    EXPECT_TRUE(info.shown());
    // The hide call carries the same text and state as the show call. The text has to be there,
    // since a hide with an empty one is ignored.
    hub->OnParked().Invoke("Parked in bay 1", kSuccess, false);
    EXPECT_FALSE(info.shown());

    hub->OnNotificationCall().Invoke("Barrier closed", kFailed, true);
    EXPECT_TRUE(failure.shown());
    EXPECT_FALSE(info.shown());
    EXPECT_EQ(failure.text->text, "Barrier closed");
}

TEST_F(NotificationTest, AParkingNoticeCancelsAPendingHide) {
    display->notificationStartWaitTime = 0.0f;
    Rule("Slow down", kSuccess);
    Frames(2);
    hub->OnParked().Invoke("Parked", kSuccess, true);
    // The hide left by "Slow down" would fire about 5 s after it appeared, so at 6 s it would have
    // taken the parking notice down with it, both using the same panel.
    Seconds(6.0f);
    EXPECT_TRUE(info.shown());
    EXPECT_EQ(info.text->text, "Parked");
}

TEST_F(NotificationTest, SceneSendersOnlyShowLogNotices) {
    LogLines lines;
    struct Case {
        ENotificationType type;
        std::string message;
        bool show;
        bool shown;
        std::string text;
    };
    // The rows run in order on one display, and each builds on what the last one left. The fourth
    // row hides the panel but still writes "Hidden", and the fifth, with no message, shows the
    // panel again with that old text and logs a warning. Reordering the rows changes the expected
    // values.
    const std::vector<Case> cases = {{ENotificationType::WarningType, "Warned", true, false, ""},
                                     {ENotificationType::ErrorType, "Erred", true, false, ""},
                                     {ENotificationType::LogType, "Logged", true, true, "Logged"},
                                     {ENotificationType::LogType, "Hidden", false, false, "Hidden"},
                                     {ENotificationType::LogType, "", true, true, "Hidden"}};
    for (const Case& c : cases) {
        display->openNotificationEvent.Invoke(c.message, c.type, c.show);
        EXPECT_EQ(info.shown(), c.shown) << c.message;
        EXPECT_EQ(info.text->text, c.text) << c.message;
    }
    // Asserted first because back() on an empty vector is undefined. The last line captured must
    // be the warning raised by the row with the empty message.
    ASSERT_FALSE(lines.All().empty());
    EXPECT_EQ(lines.All().back().text, "No Message found");
    EXPECT_EQ(lines.All().back().level, engine::LogLevel::Warning);
}

TEST_F(NotificationTest, AResetHidesTheTimedNoticeAndTheNextInformationNoticeWaitsAgain) {
    display->notificationStartWaitTime = 1.0f;
    Rule("First", kSuccess);
    Seconds(1.2f);
    ASSERT_TRUE(display->_hasStarted);
    // A failed countdown has no timed hide, so only the reset can be what takes this panel down.
    hub->OnStop().Invoke("Wait Until 3 Second", kFailed, 0.0f);
    ASSERT_TRUE(timed.shown());

    events->ResetToCheckPoint();
    EXPECT_FALSE(timed.shown());
    Rule("After the continue", kSuccess);
    Seconds(0.9f);
    // This check covers two things. "First" came up at 1.0 s and would have stayed until 6.0 s, so
    // the reset must have hidden it; and the new notice is still 0.1 s short of its own start
    // wait.
    EXPECT_FALSE(info.shown());
    Seconds(0.2f);
    EXPECT_TRUE(info.shown());
    EXPECT_EQ(info.text->text, "After the continue");
}

TEST_F(NotificationTest, AResetCancelsADelayedInformationNotice) {
    Rule("Never shown", kSuccess);
    Seconds(1.0f);
    events->ResetToCheckPoint();
    // The notice was due at 2.0 s and would have stayed until 7.0 s. Looking at 4.0 s lands inside
    // that span, so a show that survived the reset would be seen.
    Seconds(3.0f);
    EXPECT_FALSE(info.shown());
}

TEST_F(NotificationTest, TextsGoThroughTheLabelsLanguageReceiver) {
    auto* receiver = info.text->gameObject().AddComponent<LangChangeRecieve>();
    auto* loc = info.text->gameObject().AddComponent<LocText>();
    loc->key = "NOTICE_DEFAULT";
    receiver->label = info.text;
    display->notificationStartWaitTime = 0.0f;
    // The label's first frame (a receiver that starts later shows its own key, dropping the notice).
    info.object->SetActive(true);
    Frames(1);
    info.object->SetActive(false);
    Rule("SPEED_LIMIT_40", kSuccess);
    Frames(2);
    ASSERT_TRUE(info.shown());
    // Without a text table the key itself is shown; the label keeps its own key.
    EXPECT_EQ(info.text->text, "SPEED_LIMIT_40");
    EXPECT_EQ(loc->key, "NOTICE_DEFAULT");
}

// Raises another rule notice while the display is showing one (from a panel's OnEnable).
struct EchoOnShow : engine::Component {
    // Showing the panel enables this component, so the event is raised while the display is still
    // handling the first notice. Without protection, "Echo" would overwrite both labels and start
    // an information notice.
    void OnEnable() override {
        if (GamePlayManager* hub = GamePlayManager::Instance()) hub->OnTrafficRule().Invoke("Echo", kSuccess);
    }
};

TEST_F(NotificationTest, ANoticeRaisedFromInsideTheDisplayIsIgnored) {
    failure.object->AddComponent<EchoOnShow>();
    Rule("Red light", kFailed);
    EXPECT_EQ(failure.text->text, "Red light");
    EXPECT_TRUE(failure.shown());
    // The busy flag must be down again once the outer call is over, otherwise the display would go
    // on ignoring later notices.
    EXPECT_FALSE(display->_isUsing);
}

// The notice triggers on the road, driven by the car moved from code.
class NoticeTriggerTest : public NotificationTest {
protected:
    // Builds a trigger box at the origin, 6 wide, 3 high and 2 deep. The fields are filled in
    // before the first frame runs, and the listener adds to one counter shared by all triggers of
    // the test.
    Notification* Trigger(const std::string& message, ENotificationIntervalType type,
                          ETrafficRuleState state = kSuccess) {
        engine::GameObject* g = world.CreateObject("NoticeTrigger");
        auto* volume = g->AddComponent<engine::BoxCollider>();
        volume->SetSize({6, 3, 2});
        volume->SetIsTrigger(true);
        auto* n = g->AddComponent<Notification>();
        n->notificationMessage = message;
        n->notificationIntervalType = type;
        n->trafficRuleState = state;
        n->OnEnterEvent.AddListener([this] { ++entered; });
        Frames(1);
        return n;
    }
    // The car is placed inside the box and then 30 units beyond it, with six frames at each stop
    // so that entering and leaving are noticed. The panel's state is sampled between the two
    // moves, since it may be hidden again by the time this returns.
    void DriveThrough() {
        car.MoveTo({0, 0, 0});
        Frames(6);
        inside = info.shown();
        car.MoveTo({0, 0, 30});
        Frames(6);
    }

    // Starts 30 units ahead of the origin, so a new trigger does not find the car already inside
    // it.
    TestCar car{world, {0, 0, -30}};
    int entered = 0;
    bool inside = false;
};

TEST_F(NoticeTriggerTest, ACannotCloseNoticeShowsWhileInsideAndOnlyOnTheFirstPass) {
    Notification* n = Trigger("Give way", ENotificationIntervalType::CannotClose);
    DriveThrough();
    // The start wait is still the fixture's 2 s, but the panel is up after six frames: a
    // CannotClose notice does not pass through the delayed first show. Leaving the box is what
    // hides it.
    EXPECT_TRUE(inside);
    EXPECT_FALSE(info.shown());
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(n->oneTimeUse);

    car.MoveTo({0, 0, -30});
    Frames(6);
    DriveThrough();
    EXPECT_FALSE(inside);
    EXPECT_EQ(entered, 1);
}

TEST_F(NoticeTriggerTest, ACloseNoticeIsARuleNotice) {
    display->notificationStartWaitTime = 0.0f;
    Trigger("School zone", ENotificationIntervalType::Close);
    car.MoveTo({0, 0, 0});
    Frames(6);
    EXPECT_TRUE(info.shown());
    EXPECT_EQ(info.text->text, "School zone");
    car.MoveTo({0, 0, 30});
    Frames(6);
    EXPECT_TRUE(info.shown());  // leaving does not hide a self-closing notice
    // The stay is counted from the moment the notice came up, so the frames already spent in and
    // beyond the box, added to these 5 s, carry it past the end.
    Seconds(5.0f);
    EXPECT_FALSE(info.shown());
}

TEST_F(NoticeTriggerTest, AFailedCloseNoticeShowsTheFailurePanel) {
    Trigger("No entry", ENotificationIntervalType::Close, kFailed);
    car.MoveTo({0, 0, 0});
    // The start wait was left at 2 s here; a failure is shown without waiting for it.
    Frames(6);
    EXPECT_TRUE(failure.shown());
    EXPECT_EQ(failure.text->text, "No entry");
}

TEST_F(NoticeTriggerTest, OnlyThePlayerIsNoticed) {
    // The tag is taken from both the car's root and the object holding its collider, so the car
    // cannot be recognised through either one.
    car.root->SetTag("Untagged");
    car.collider->gameObject().SetTag("Untagged");
    Trigger("Give way", ENotificationIntervalType::CannotClose);
    DriveThrough();
    EXPECT_FALSE(inside);
    EXPECT_EQ(entered, 0);
}

TEST_F(NoticeTriggerTest, AfterAResetATriggerSpeaksAgainUnlessItsBayIsFinished) {
    // The bay lies 40 units from the triggers at the origin, so parking in it later does not set
    // them off and change the flags under test.
    TestBay bay(world, "Bay", {0, 0, 40}, 1);
    Notification* plain = Trigger("Give way", ENotificationIntervalType::CannotClose);
    Notification* beforeBay = Trigger("Park here", ENotificationIntervalType::CannotClose);
    beforeBay->myParkingPoints = bay.bay;
    // The flags are raised by hand to stand for triggers that have already spoken, without driving
    // through them.
    plain->oneTimeUse = true;
    beforeBay->oneTimeUse = true;

    events->ResetToCheckPoint();
    EXPECT_FALSE(plain->oneTimeUse);
    EXPECT_FALSE(beforeBay->oneTimeUse);

    car.MoveTo({0, 0, 40});  // park in the bay
    Frames(12);
    ASSERT_TRUE(bay.bay->IsParkedFinished());
    events->ResetToCheckPoint();
    EXPECT_FALSE(plain->oneTimeUse);
    // A reset clears the flag only while the linked bay is unfinished. After the parking, the
    // notice that leads to this bay stays used, while the trigger with no bay is ready again.
    EXPECT_TRUE(beforeBay->oneTimeUse);
}

TEST(NotificationContent, TheDisplayAndATriggerAreAuthoredFromContent) {
    LevelTestScene scene;
    // References are written as ids: "info" names an object and "info.text" a component on it. The
    // enums are written as numbers, where state 0 must load as the failed state and interval 1 as
    // CannotClose.
    const engine::Json objects = engine::Json::parse(R"([
      {"id": "info", "name": "Info", "components": [{"type": "Text", "id": "info.text"}]},
      {"id": "screen", "name": "Screen", "components": [
         {"type": "NotificationHandler", "notificationObject": "info", "notificationText": "info.text",
          "notificationStartWaitTime": 1.5, "notificationWaitTime": 4}]},
      {"id": "trigger", "name": "Trigger", "components": [
         {"type": "Notification", "notificationMessage": "GIVE_WAY", "trafficRuleState": 0,
          "notificationIntervalType": 1, "oneTimeUse": true}]}])");
    engine::LoadContext ctx("test.json");
    ASSERT_TRUE(engine::Content::BuildObjects(objects, scene.world, scene.world.activeScene(), ctx));
    ASSERT_TRUE(ctx.ok()) << ctx.errors().front();
    auto* display = scene.world.Find("Screen")->GetComponent<NotificationHandler>();
    EXPECT_EQ(display->notificationText.Get(), scene.world.Find("Info")->GetComponent<engine::ui::Text>());
    EXPECT_FLOAT_EQ(display->notificationStartWaitTime, 1.5f);
    EXPECT_FLOAT_EQ(display->notificationWaitTime, 4.0f);
    auto* trigger = scene.world.Find("Trigger")->GetComponent<Notification>();
    EXPECT_EQ(trigger->notificationMessage, "GIVE_WAY");
    EXPECT_EQ(trigger->trafficRuleState, kFailed);
    EXPECT_EQ(trigger->notificationIntervalType, ENotificationIntervalType::CannotClose);
    EXPECT_TRUE(trigger->oneTimeUse);

    const engine::Json bad = engine::Json::parse(R"([
      {"id": "t2", "name": "T2", "components": [{"type": "Notification", "notificationIntervalType": 5}]}])");
    engine::LoadContext badCtx("bad.json");
    engine::Content::BuildObjects(bad, scene.world, scene.world.activeScene(), badCtx);
    // A value outside the enum is reported through the load context as one error that names the
    // field. The count is asserted first because the next line indexes the list.
    ASSERT_EQ(badCtx.errors().size(), 1u);
    EXPECT_NE(badCtx.errors()[0].find("notificationIntervalType"), std::string::npos);
}

}  // namespace
