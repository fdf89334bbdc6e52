// Push topics and token registration against a local notification server.
#include "tests/services/ServicesFixture.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "services/CountDownTimer.h"
#include "services/FirebaseInit.h"
#include "services/MessagingClient.h"
#include "services/ServiceKeys.h"
#include "services/ToggleNotification.h"
#include "shell/timing/DateAndTimeHelper.h"
#include "shell/save/SaveKeys.h"

using testnet::Answer;
using testnet::Reply;

namespace {
// Splits a form body at '&' and each part at its first '='. Values stay as sent, with percent
// escapes not decoded, and a repeated name keeps its last value. An empty body gives one entry
// with an empty name and an empty value.
std::map<std::string, std::string> FormFields(const std::string& body) {
    std::map<std::string, std::string> out;
    std::size_t pos = 0;
    while (pos <= body.size()) {
        // For the last field find gives npos, which min turns into the body's size. With "a=1&b=2"
        // amp is 3, then 7; pos becomes 4, then 8, which is past the size of 7 and ends the loop.
        const std::size_t amp = std::min(body.find('&', pos), body.size());
        const std::string pair = body.substr(pos, amp - pos);
        const std::size_t eq = pair.find('=');
        // Without '=', eq is npos, so the whole part becomes the name and the value is empty.
        out[pair.substr(0, eq)] = eq == std::string::npos ? "" : pair.substr(eq + 1);
        pos = amp + 1;
    }
    return out;
}
}  // namespace

class Notifications : public ServicesTest {
protected:
    // Belongs to the fixture and not to one start, so its request counts go on rising when a test
    // calls StartGame twice.
    testnet::LocalHttpServer server;
    FirebaseInit* firebase = nullptr;
    FCMManager* fcm = nullptr;
    // The /register handler reads this for each request, so a test can change the answer while the
    // game is running.
    int status = 200;

    void SetUp() override {
        ServicesTest::SetUp();
        // The blanks and the line break in the body are deliberate: the first test checks how this
        // text appears in the success line of the log.
        server.Post("/register", [this](auto&) { return Answer(status, "  registered\n ok  "); });
    }

    // One start of the game's services: FirebaseInit, the remote reader with "notification_key"
    // and FCMManager on one object, started as after consent.
    void StartGame(const services::ServiceSettings& settings) {
        Start(settings);
        engine::GameObject* host = world->CreateObject("OnlineServices");
        firebase = host->AddComponent<FirebaseInit>();
        fcm = host->AddComponent<FCMManager>();
        engine::GameObject* remote = world->CreateObject("RemoteConfig");
        // The entry list must be in place before the component wakes, and on an active object
        // AddComponent would wake it at once.
        remote->SetActive(false);
        remote->AddComponent<RemoteConfigController>()->remoteData = {{"notification_key", ""}};
        remote->SetActive(true);
        RunFrames(1);
        firebase->Initialize();
    }
    // Waits for a total of n posts since the server was created, not since the last start. It also
    // waits for the timer, because the request can reach the server before FCMManager has the
    // timer that tests go on to use.
    bool WaitForPosts(std::size_t n) {
        return RunUntil([&] { return server.CountFor("/register") >= n && fcm->GetCountDownTimer(); });
    }
};

TEST_F(Notifications, TheFirstStartSubscribesBothTopicsAndRegistersARandomToken) {
    const auto settings = SettingsFor(server);
    StartGame(settings);
    ASSERT_TRUE(WaitForPosts(1));
    RunFrames(5);

    const auto posts = server.Received();
    // Points into posts, the local copy, which therefore has to outlive it. If several requests
    // match, the last one is kept.
    const testnet::ReceivedRequest* reg = nullptr;
    for (const auto& r : posts)
        if (r.path == "/register") reg = &r;
    ASSERT_TRUE(reg);
    EXPECT_EQ(reg->method, "POST");
    EXPECT_EQ(reg->Header("api-key"), "secret-key-123");
    EXPECT_EQ(reg->Header("content-type"), "application/x-www-form-urlencoded");
    const std::string token = engine::PlayerPrefs::GetString(SaveKeys::FirebaseTokenMessage);
    EXPECT_EQ(token.size(), 64u);
    const std::string installId = engine::PlayerPrefs::GetString(services::ServiceKeys::InstallId);
    // Compares the whole body, so the names and order of the fields are fixed too, as is the
    // constant address sent in place of a real one.
    EXPECT_EQ(reg->body, "deviceToken=" + token + "&userIdentifier=" + installId + "&ipAddress=0.0.0.0");
    // The install id must not be the machine's own id. Where the file cannot be read, machine
    // stays empty and the check below still demands an install id that is not empty.
    std::ifstream machineId("/etc/machine-id");
    std::string machine;
    machineId >> machine;
    EXPECT_NE(installId, machine);
    EXPECT_EQ(FormFields(reg->body).at("ipAddress"), "0.0.0.0");

    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::NotFirstWithFcm), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::NotificationSubscription("alert")), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::NotificationSubscription("offer")), 1);
    // The flags above are the stored record; this set is what the messaging client of the running
    // World holds. The first start has to fill both.
    EXPECT_EQ(services::OnlineServices::For(*world).messaging().subscribedTopics(), (std::set<std::string>{"alert", "offer"}));
    // Accepts the inner line break either kept or replaced by a space.
    EXPECT_TRUE(Logged("$$$ Success  registered\n ok") || Logged("$$$ Success  registered  ok"));
    // The hourly timer runs from now.
    CountDownTimer* timer = fcm->GetCountDownTimer();
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->GetId(), "notification_server_ping_timer");
    // Dividing the difference in ticks by TicksPerSecond gives whole seconds. The tolerance of 5
    // covers the time spent since the timer was started.
    const std::int64_t left = (timer->GetEndTimer() - DateAndTimeHelper::GetCurrentTimeInTick()) / DateAndTimeHelper::TicksPerSecond;
    EXPECT_NEAR(static_cast<double>(left), 3600.0, 5.0);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(SaveKeys::Timer("notification_server_ping_timer")));
    EXPECT_LT(slowestFrame, kFrameBudget);
    ExpectNoSecretLogged();
}

TEST_F(Notifications, LaterStartsPostTheSameTokenAgainAndLeaveTheTopicsAlone) {
    const auto settings = SettingsFor(server);
    StartGame(settings);
    ASSERT_TRUE(WaitForPosts(1));
    const std::string token = engine::PlayerPrefs::GetString(SaveKeys::FirebaseTokenMessage);
    // The player turned offers off in an earlier run; a later start applies nothing by itself.
    engine::PlayerPrefs::SetInt(SaveKeys::NotificationChoiceByPlayer("offer"), 0);
    // The server still counts the first start's posts, so the second wait has to ask for one more
    // than this.
    const std::size_t before = server.CountFor("/register");

    StartGame(settings);
    ASSERT_TRUE(WaitForPosts(before + 1));
    RunFrames(5);
    // The second start has a new World whose client has subscribed to nothing, although the stored
    // flag still says that offers are on.
    EXPECT_TRUE(services::OnlineServices::For(*world).messaging().subscribedTopics().empty());
    EXPECT_TRUE(fcm->IsNotificationOn(NotificationType_Enum::offer)) << "the stored subscription stays as it was";
    // The subscription and the player's choice are stored apart, so one can be on while the other
    // is off.
    EXPECT_FALSE(fcm->IsNotificationOnByPlayer(NotificationType_Enum::offer));
    // Covers the posts of both starts, so a token made anew by the second start would fail here.
    for (const auto& r : server.Received()) {
        if (r.path == "/register") {
            EXPECT_EQ(FormFields(r.body).at("deviceToken"), token);
        }
    }
}

TEST_F(Notifications, ANewTokenResetsTheRegisteredFlagAndIsPostedAtOnce) {
    // Stored before the start, so FCMManager finds the device registered already and posts
    // nothing.
    engine::PlayerPrefs::SetInt(SaveKeys::RegisteredToServerStatus, 1);
    StartGame(SettingsFor(server));
    ASSERT_TRUE(RunUntil([&] { return Logged("$$$ already registered to the server for push notification"); }));
    // Gives a post that should not happen the time to arrive before the count is read.
    RunFrames(10);
    EXPECT_EQ(server.CountFor("/register"), 0u);

    // A new token has to cause a post without waiting for the hourly timer, even though the flag
    // said registered.
    services::OnlineServices::For(*world).messaging().RotateToken();
    ASSERT_TRUE(WaitForPosts(1));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::RegisteredToServerStatus), 0);
    EXPECT_TRUE(Logged("$$$ new firebase token obtained so resetting the status to send it to server "));
    const std::string token = engine::PlayerPrefs::GetString(SaveKeys::FirebaseTokenMessage);
    EXPECT_EQ(token, services::OnlineServices::For(*world).messaging().token());
    EXPECT_EQ(FormFields(server.Received().back().body).at("deviceToken"), token);
}

// A failed post is logged and waits for the next trigger (the hourly timer), then goes again.
TEST_F(Notifications, AFailedRegistrationIsRetriedByTheTimerOnly) {
    // Set before the start, so that the very first registration gets the error.
    status = 500;
    StartGame(SettingsFor(server));
    ASSERT_TRUE(WaitForPosts(1));
    RunFrames(30);
    EXPECT_TRUE(Logged("$$$ error sending firebase token HTTP 500"));
    EXPECT_EQ(server.CountFor("/register"), 1u) << "no retry before the timer";
    status = 200;
    fcm->GetCountDownTimer()->ResetAndRestartTimer(0.1);  // an hour, shortened
    ASSERT_TRUE(RunUntil([&] { return server.CountFor("/register") >= 2; }));
    // A separate wait, since the server counts the request before the game has handled its answer
    // in a later frame.
    EXPECT_TRUE(RunUntil([&] { return Logged("$$$ Success  "); }));
    ExpectNoSecretLogged();
}

TEST_F(Notifications, AServerThatNeverAnswersTimesOutWithoutHoldingAFrame) {
    testnet::SilentServer silent;
    auto settings = SettingsFor(server);
    // Replaces only the prefix, so the registration goes to the server that never answers while
    // the other settings stay as they were.
    settings.notificationPrefix = silent.Url("");
    StartGame(settings);
    ASSERT_TRUE(RunUntil([&] { return Logged("$$$ error sending firebase token timed out"); }));
    EXPECT_TRUE(fcm->GetCountDownTimer());
    EXPECT_LT(slowestFrame, kFrameBudget);
    // Shows that frames went on during the wait. Without this the limit on the slowest frame could
    // hold because hardly any frame had run.
    EXPECT_GT(frames, 20);
}

TEST_F(Notifications, MissingNotificationDataPostsNothing) {
    auto settings = SettingsFor(server);
    settings.notificationPrefix.clear();
    settings.notificationSuffix.clear();
    settings.notificationApiKey.clear();
    StartGame(settings);
    // Waits for the message first, so the zero count below is read after the registration was
    // attempted and given up.
    ASSERT_TRUE(RunUntil([&] { return Logged("$$$ no notification server address"); }));
    RunFrames(10);
    EXPECT_EQ(server.CountFor("/register"), 0u);
    EXPECT_TRUE(fcm->GetCountDownTimer()) << "the hourly timer tries again";
    EXPECT_TRUE(log.Errors().empty()) << "an offline player's start is not an error";
}

// The settings toggles apply the choice only when the settings screen closes, and only a change.
TEST_F(Notifications, TogglesApplyTheChoiceWhenTheScreenClosesAndItIsKeptAcrossRestarts) {
    StartGame(SettingsFor(server));
    ASSERT_TRUE(WaitForPosts(1));
    RunFrames(5);
    services::MessagingClient& messaging = services::OnlineServices::For(*world).messaging();

    engine::GameObject* screen = world->CreateObject("Settings");
    screen->SetActive(false);  // scene data: the topic is set before the button wakes
    auto* toggle = screen->AddComponent<ToggleNotification>();
    toggle->notificationTypeType = NotificationType_Enum::offer;
    screen->SetActive(true);
    // The button shows on because the first start subscribed to both topics.
    EXPECT_TRUE(toggle->isOn());
    toggle->Click();
    // The two clicks cancel out, so closing the screen finds the choice unchanged and has nothing
    // to apply.
    toggle->Click();  // off and on again
    screen->SetActive(false);
    RunFrames(5);
    EXPECT_TRUE(messaging.subscribedTopics().count("offer"));
    EXPECT_TRUE(fcm->IsNotificationOnByPlayer(NotificationType_Enum::offer));

    screen->SetActive(true);
    toggle->Click();
    screen->SetActive(false);
    // Checked before any frame runs: closing the screen starts the change at once, and its
    // completion comes in a later frame.
    EXPECT_TRUE(fcm->NotificationChangeInProgress());
    ASSERT_TRUE(RunUntil([&] { return !fcm->NotificationChangeInProgress(); }));
    EXPECT_FALSE(messaging.subscribedTopics().count("offer"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::NotificationSubscription("offer")), 0);
    EXPECT_TRUE(Logged("$$$ unsubscribe  to the success"));

    // This replaces the World, so messaging, screen and toggle belong to the former one and must
    // not be used from here on.
    StartGame(SettingsFor(server));  // a restart keeps the choice
    RunFrames(2);
    EXPECT_FALSE(fcm->IsNotificationOnByPlayer(NotificationType_Enum::offer));
    engine::GameObject* again = world->CreateObject("Settings");
    again->SetActive(false);
    auto* shown = again->AddComponent<ToggleNotification>();
    shown->notificationTypeType = NotificationType_Enum::offer;
    // The new button takes its state from the stored choice when it wakes, so its topic has to be
    // set before this line.
    again->SetActive(true);
    EXPECT_FALSE(shown->isOn());
}

// The countdown's end time survives a restart: in the future it goes on for what is left, in the
// past it counts as up.
TEST_F(Notifications, TheCountdownGoesOnAfterARestartFromItsStoredEndTime) {
    auto now = std::chrono::system_clock::now();
    // The lambda refers to the local variable, so adding to now moves the game's clock. The clock
    // must be reset before the test returns, or it would read a variable that is gone.
    DateAndTimeHelper::SetClock([&] { return now; });
    Start(services::ServiceSettings{});
    auto* timer = world->CreateObject("T")->AddComponent<CountDownTimer>();
    timer->SetID("test_timer", true);
    timer->SetTimeLength(3600);
    timer->StartTimer(false);
    EXPECT_TRUE(timer->running());
    EXPECT_FALSE(timer->IsTimerUp());

    // Restart 20 minutes later: 40 minutes are left.
    now += std::chrono::minutes(20);
    Start(services::ServiceSettings{});
    timer = world->CreateObject("T")->AddComponent<CountDownTimer>();
    timer->SetID("test_timer", true);
    // A starting value that the countdown would not report here, so the check below fails if no
    // update arrives.
    long long reported = -1;
    timer->OnTimerValueUpdated.Add([&](long long s) { reported = s; });
    // No length is set on this timer, so the remaining time has to come from the stored end: 3600
    // s less the 1200 s that have passed gives 2400 s.
    timer->StartTimer(true);
    EXPECT_TRUE(timer->running());
    EXPECT_NEAR(static_cast<double>(reported), 2400.0, 1.0);

    // Restart two hours later: the end has passed; it is up and says so once when asked to.
    now += std::chrono::hours(2);
    Start(services::ServiceSettings{});
    timer = world->CreateObject("T")->AddComponent<CountDownTimer>();
    timer->SetID("test_timer", true);
    int up = 0;
    timer->OnTimerIsUp.Add([&] { ++up; });
    timer->informIfUpOnResume = true;
    EXPECT_TRUE(timer->IsTimerUp());
    timer->StartTimer(true);
    // A second start after the end must not report again, which is why up is still 1 below.
    timer->StartTimer(true);
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(up, 1);

    // A stored end time that cannot be read counts as passed.
    engine::PlayerPrefs::SetString(SaveKeys::Timer("test_timer"), "garbage");
    EXPECT_TRUE(timer->IsTimerUp());
    DateAndTimeHelper::SetClock(nullptr);
}

TEST_F(Notifications, TheCountdownRunsOnRealTimeAndReportsWholeSeconds) {
    Start(services::ServiceSettings{});
    auto* timer = world->CreateObject("T")->AddComponent<CountDownTimer>();
    timer->SetID("short", false);
    std::vector<long long> values;
    int up = 0;
    timer->OnTimerValueUpdated.Add([&](long long s) { values.push_back(s); });
    timer->OnTimerIsUp.Add([&] { ++up; });
    timer->ResetAndRestartTimer(3);
    world->SetTimeScale(0);  // paused game: the countdown still runs
    // 200 steps of 1/60 s make about 3.33 s, slightly more than the countdown of 3 s. The loop
    // ends early once the timer reports its end, and the limit keeps a timer that never ends from
    // hanging the test.
    for (int i = 0; i < 200 && !up; ++i) world->Step(1.0f / 60.0f);
    EXPECT_EQ(up, 1);
    EXPECT_EQ(values.front(), 3);
    // Reporting 3, 2, 1 and 0 gives four values. The range allows one fewer or one more, as the
    // exact count depends on where the frames fall.
    EXPECT_GE(values.size(), 3u);
    EXPECT_LE(values.size(), 5u);
}

// With a messaging endpoint, each topic change is posted there with the token (and completes
// whatever the answer, as the platform's topic calls do).
TEST_F(Notifications, TopicChangesArePostedToTheMessagingEndpoint) {
    server.Post("/topics", [](auto&) { return Answer(503, "busy"); });
    auto settings = SettingsFor(server);
    settings.messaging.url = server.Url("/topics");
    settings.messaging.key = "an-key-888";
    StartGame(settings);
    // Both topics must have been posted and the change must be over, since the stored flags are
    // read below.
    ASSERT_TRUE(RunUntil([&] { return server.CountFor("/topics") >= 2 && !fcm->NotificationChangeInProgress(); }));
    RunFrames(3);
    std::set<std::string> topics;
    for (const auto& r : server.Received()) {
        if (r.path != "/topics") continue;
        // With exceptions turned off, text that cannot be parsed gives a discarded value. That is
        // not an object, so the next line fails and shows the body.
        const auto body = nlohmann::json::parse(r.body, nullptr, false);
        ASSERT_TRUE(body.is_object()) << r.body;
        EXPECT_EQ(body["action"], "subscribe");
        EXPECT_EQ(body["token"], services::OnlineServices::For(*world).messaging().token());
        EXPECT_EQ(r.Header("api-key"), "an-key-888");
        // Collecting into a set makes the check independent of the order in which the two topics
        // are posted.
        topics.insert(body["topic"].get<std::string>());
    }
    EXPECT_EQ(topics, (std::set<std::string>{"alert", "offer"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::NotificationSubscription("alert")), 1)
        << "the outcome is not examined";
    EXPECT_TRUE(Logged("Messaging: topic change of 'alert'"));
    ExpectNoSecretLogged();
}
