// Analytics events and error reports: nothing before consent, batches after it, a bounded queue
// that survives restarts and failed sends.
#include "tests/services/ServicesFixture.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "services/AnalyticsClient.h"
#include "services/AnalyticsController.h"
#include "services/CrashLog.h"
#include "services/FirebaseController.h"
#include "services/FirebaseInit.h"
#include "services/OnlineServicesStarter.h"
#include "services/ServiceKeys.h"
#include "shell/save/SaveKeys.h"

using testnet::Answer;

// Follows events and error reports from the game's components through the analytics client to a
// local HTTP server, and checks the order in which the online services start. What is logged
// enters a queue that is also kept in PlayerPrefs, and leaves it in batches: a 200 reply empties
// the queue, a 500 keeps it, a 400 drops it. Recording needs both the stored consent and
// collection switched on. Sending takes frames to complete, so tests wait with RunUntil for
// something to happen and run a fixed number of frames to show that nothing does.
class Analytics : public ServicesTest {
protected:
    testnet::LocalHttpServer server;
    int status = 200;
    FirebaseInit* firebase = nullptr;

    void SetUp() override {
        ServicesTest::SetUp();
        // The handler reads `status` at each request, so a test can change the reply between two
        // sends without registering the path again.
        server.Post("/events", [this](auto&) { return Answer(status, "{}"); });
        server.Post("/reports", [this](auto&) { return Answer(status, "{}"); });
        server.Get("/config", [](auto&) { return Answer(200, R"({"state":"NO_TEMPLATE"})"); });
    }
    // Also serves as a restart when called a second time in a test: PlayerPrefs keeps its
    // contents, while `firebase` then points to the new component. The frame before Initialize
    // lets the new component start first.
    void StartFirebase(const services::ServiceSettings& settings, bool initialize) {
        Start(settings);
        firebase = world->CreateObject("Services")->AddComponent<FirebaseInit>();
        RunFrames(1);
        if (initialize) {
            firebase->Initialize();
            ASSERT_TRUE(RunUntil([&] { return firebase->firebaseUsable(); }));
        }
    }
    // Searches from the newest request back. A path never requested gives a null value and an
    // unreadable body a discarded one, since parsing is told not to throw; both fail an
    // is_object() check.
    nlohmann::json LastBody(const std::string& path) const {
        const auto received = server.Received();
        for (auto it = received.rbegin(); it != received.rend(); ++it)
            if (it->path == path) return nlohmann::json::parse(it->body, nullptr, false);
        return nullptr;
    }
};

TEST_F(Analytics, NothingIsRecordedOrSentBeforeConsent) {
    // Before the services start (no consent step passed): crash events are only logged locally.
    StartFirebase(SettingsFor(server), false);
    firebase->LogCustomCrashEvent("CustomException:Error in checking next video timer boom");
    firebase->AnalyticsLog("LEVEL_STARTED");
    firebase->CrashLog("a line", true);
    EXPECT_TRUE(Logged("Our-handled CustomException:Error in checking next video timer boom"));

    // Collection on, but the stored consent is not given: the direct template calls drop too.
    auto* controller = world->CreateObject("Analytics")->AddComponent<AnalyticsController>();
    services::OnlineServices::For(*world).analytics().SetCollectionEnabled(true);
    controller->LogEvent("Level_Completed", {{"level_name", std::string("level1")}});
    controller->LogCrashException(std::runtime_error("TEST CRASH"));
    // Half a second for a wrongly sent request to reach the server before the counts are read.
    RunFrames(30);
    EXPECT_EQ(server.CountFor("/events"), 0u);
    EXPECT_EQ(server.CountFor("/reports"), 0u);
    // Nothing may wait in the store either, or it could go out once consent is given.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(services::ServiceKeys::AnalyticsQueue));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(services::ServiceKeys::ReportQueue));
}

TEST_F(Analytics, AfterConsentEventsAndReportsGoInBatches) {
    engine::PlayerPrefs::SetInt(SaveKeys::Consent, 1);
    StartFirebase(SettingsFor(server), true);
    firebase->AnalyticsLog("LEVEL_STARTED");
    firebase->AnalyticsLog("LEVEL_COMPLETED", "stars", 3);
    firebase->AnalyticsLog("LEVEL_FAILED", "rule", std::string("speed"));
    // An unforced line stays out of the report, whose log below holds just the forced one, with
    // "Log: " in front.
    firebase->CrashLog("not forced", false);
    firebase->CrashLog("opened garage", true);
    firebase->LogCustomCrashEvent(std::runtime_error("Couldn't parse the stored time.: bad"));
    ASSERT_TRUE(RunUntil([&] { return server.CountFor("/events") >= 1 && server.CountFor("/reports") >= 1; }));
    // Extra frames in which a second post would show up; without them a count of 1 would only
    // prove that the first had arrived.
    RunFrames(10);
    EXPECT_EQ(server.CountFor("/events"), 1u) << "one post per batch";

    const nlohmann::json events = LastBody("/events");
    ASSERT_TRUE(events.is_object());
    // Two automatic events and the three logged above, in the order they were recorded.
    ASSERT_EQ(events["events"].size(), 5u);
    EXPECT_EQ(events["events"][0]["name"], "first_open") << "the automatic events of the first start";
    EXPECT_EQ(events["events"][1]["name"], "session_start");
    EXPECT_EQ(events["events"][2]["name"], "LEVEL_STARTED");
    EXPECT_EQ(events["events"][3]["params"]["stars"], 3);
    EXPECT_EQ(events["events"][4]["params"]["rule"], "speed");
    EXPECT_EQ(events["installId"].get<std::string>().size(), 32u);
    EXPECT_EQ(server.Received().back().Header("api-key"), "an-key-888");

    const nlohmann::json reports = LastBody("/reports");
    ASSERT_EQ(reports["reports"].size(), 1u);
    EXPECT_EQ(reports["reports"][0]["message"], "Our-handled Couldn't parse the stored time.: bad");
    EXPECT_EQ(reports["reports"][0]["log"], nlohmann::json::array({"Log: opened garage"}));
    EXPECT_EQ(services::OnlineServices::For(*world).analytics().QueuedEvents(), 0u);
    ExpectNoSecretLogged();
}

TEST_F(Analytics, AFailedSendKeepsTheQueueForTheNextStart) {
    engine::PlayerPrefs::SetInt(SaveKeys::Consent, 1);
    // Set before the start, because the automatic events may be sent as soon as the services run.
    status = 500;
    StartFirebase(SettingsFor(server), true);
    firebase->AnalyticsLog("LEVEL_STARTED");
    ASSERT_TRUE(RunUntil([&] { return server.CountFor("/events") >= 1; }));
    // The server counts a request before the client has handled the reply, so a few frames must
    // pass before the queue is read.
    RunFrames(5);
    // first_open, session_start and LEVEL_STARTED.
    EXPECT_EQ(services::OnlineServices::For(*world).analytics().QueuedEvents(), 3u);
    EXPECT_TRUE(Logged("kept for a retry"));

    status = 200;
    StartFirebase(SettingsFor(server), true);  // a restart: the kept three and this start's session
    EXPECT_EQ(services::OnlineServices::For(*world).analytics().QueuedEvents(), 4u);
    // Waits for the queue and not for a request count, as the failed post has already been counted
    // under the same path.
    ASSERT_TRUE(RunUntil([&] { return services::OnlineServices::For(*world).analytics().QueuedEvents() == 0; }));
    const nlohmann::json sent = LastBody("/events")["events"];
    ASSERT_EQ(sent.size(), 4u);
    // Kept events go ahead of new ones: first_open, session_start, LEVEL_STARTED, then the second
    // start's session_start. There is no second first_open.
    EXPECT_EQ(sent[2]["name"], "LEVEL_STARTED");
    EXPECT_EQ(sent[3]["name"], "session_start");
}

TEST_F(Analytics, TheQueueIsBoundedAndARejectedBatchIsDropped) {
    engine::PlayerPrefs::SetInt(SaveKeys::Consent, 1);
    auto settings = SettingsFor(server);
    settings.analytics.url.clear();  // nowhere to send: events only queue
    settings.analyticsQueueLimit = 5;
    StartFirebase(settings, true);
    services::AnalyticsClient& analytics = services::OnlineServices::For(*world).analytics();
    // Eight events against a limit of five: e0 to e2 are pushed out along with anything queued
    // before them, leaving e3 to e7.
    for (int i = 0; i < 8; ++i) analytics.LogEvent("e" + std::to_string(i));
    EXPECT_EQ(analytics.QueuedEvents(), 5u);
    // Reads the stored copy, which must be cut to the limit just like the queue in memory.
    const auto stored = nlohmann::json::parse(engine::PlayerPrefs::GetString(services::ServiceKeys::AnalyticsQueue));
    EXPECT_EQ(stored.front()["name"], "e3") << "the oldest went first";
    EXPECT_EQ(stored.back()["name"], "e7");

    // A 400 means the batch itself was refused, so it is dropped, where the 500 in the test above
    // leaves it for a retry.
    status = 400;
    settings = SettingsFor(server);
    StartFirebase(settings, true);
    // The client is looked up again, since `analytics` was obtained before the restart.
    ASSERT_TRUE(RunUntil([&] { return services::OnlineServices::For(*world).analytics().QueuedEvents() == 0; }));
    EXPECT_TRUE(Logged("they were dropped"));
}

// The start-up order: nothing before consent; after it the remote reader wakes, the services
// start, and five seconds later the ad controller's hook fires.
TEST_F(Analytics, TheStarterWaitsForConsentThenStartsInOrder) {
    for (bool consent : {false, true}) {
        SCOPED_TRACE(consent ? "consent given" : "no consent");
        engine::PlayerPrefs::Close();
        if (consent) engine::PlayerPrefs::SetInt(SaveKeys::Consent, 1);
        Start(SettingsFor(server));
        engine::GameObject* host = world->CreateObject("OnlineServices");
        // Kept inactive while it is put together, so the starter cannot run before its
        // remoteConfigObject is set.
        host->SetActive(false);
        firebase = host->AddComponent<FirebaseInit>();
        auto* starter = host->AddComponent<OnlineServicesStarter>();
        engine::GameObject* remote = world->CreateObject("RemoteConfig");
        // Left inactive on purpose: waking it is the starter's job, and activeSelf() below shows
        // whether that happened.
        remote->SetActive(false);
        auto* controller = remote->AddComponent<RemoteConfigController>();
        starter->remoteConfigObject = remote;
        int adStarts = 0;
        // The hook is static and outlives this pass, while the listener refers to the local
        // adStarts; it must be removed before the pass ends.
        const auto token = OnlineServicesStarter::OnAdControllerStart().Add([&] { ++adStarts; });
        host->SetActive(true);
        const std::size_t requestsBefore = server.Received().size();
        // 240 frames are 4 s, short of the five-second delay; the 120 further on make 6 s and pass
        // it.
        RunFrames(60 * 4);
        EXPECT_EQ(adStarts, 0);
        EXPECT_EQ(firebase->firebaseUsable(), consent);
        EXPECT_EQ(remote->activeSelf(), consent);
        RunFrames(60 * 2);
        EXPECT_EQ(adStarts, consent ? 1 : 0);
        if (!consent) EXPECT_EQ(server.Received().size(), requestsBefore) << "a request before consent";
        else EXPECT_GE(controller->appliedCount(), 1);
        OnlineServicesStarter::OnAdControllerStart().Remove(token);
    }
}

// The template service switches collection on without waiting for consent; the client still
// records nothing until the stored consent is given.
TEST_F(Analytics, TheTemplateControllerCannotBypassConsent) {
    Start(SettingsFor(server));
    auto* controller = world->CreateObject("Firebase")->AddComponent<FirebaseController>();
    ASSERT_TRUE(RunUntil([&] { return controller->initialised(); }));
    EXPECT_TRUE(Logged("Firebase Initialized"));
    services::AnalyticsClient& analytics = services::OnlineServices::For(*world).analytics();
    EXPECT_TRUE(analytics.collectionEnabled());
    analytics.LogEvent("Level_Completed", {{"level_time", 14.23}});
    RunFrames(20);
    EXPECT_EQ(analytics.QueuedEvents(), 0u);
    EXPECT_EQ(server.CountFor("/events"), 0u);

    // Consent counts from the next event on, with no restart, so the client has to check the
    // stored value when an event is logged.
    engine::PlayerPrefs::SetInt(SaveKeys::Consent, 1);
    analytics.LogEvent("Level_Completed", {{"level_time", 14.23}});
    ASSERT_TRUE(RunUntil([&] { return server.CountFor("/events") == 1; }));
    EXPECT_DOUBLE_EQ(LastBody("/events")["events"][0]["params"]["level_time"].get<double>(), 14.23);
}

TEST(CrashLogButton, PassesItsTrimmedNameOrTheObjectsName) {
    engine::World world;
    auto* named = world.CreateObject("Garage")->AddComponent<CrashLog>();
    named->Name = "  open garage ";
    // The outer spaces go and the inner one stays. The space after "Clicked_" belongs to the
    // prefix, as the unnamed button shows.
    EXPECT_EQ(named->ClickText(), "Clicked_ open garage");
    auto* unnamed = world.CreateObject("PlayButton")->AddComponent<CrashLog>();
    EXPECT_EQ(unnamed->ClickText(), "Clicked_ PlayButton");
}
