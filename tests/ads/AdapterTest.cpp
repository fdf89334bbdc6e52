// The adapter on our ad clients: full-screen ads pause the game and close after their countdown,
// a rewarded ad pays only when watched to the end, request flags follow the stored age, and every
// fault of an ad server ends the request without holding a frame.
#include "tests/ads/AdsFixture.h"

#include <thread>

#include <nlohmann/json.hpp>

#include "ads/AdSettings.h"
#include "services/ServiceSettings.h"
#include <filesystem>
#include <fstream>
#include "ads/AdView.h"
#include "ads/AppFocusInformer.h"
#include "shell/timing/DateAndTimeHelper.h"
#include "ads/GoogleAdsController.h"
#include "engine/core/Time.h"
#include "engine/sdk/ConsentClient.h"
#include "engine/sdk/HouseAdClient.h"
#include "engine/sdk/HttpAdClient.h"
#include "engine/sdk/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/save/SaveKeys.h"
#include "tests/engine/net/support/LocalHttpServer.h"

using GamePackages::Ads::AdIdData;
using GamePackages::Ads::AdView;

namespace {
// Test ad units, as the settings give them.
AdIdData TestUnits() {
    // The ids differ by format, so a request body shows which unit was picked.
    AdIdData ids;
    ids.IntrestitialId = "test-interstitial";
    ids.BannerId = "test-banner";
    ids.RewardId = "test-rewarded";
    ids.AppOpenId = "test-app-open";
    ids.IntrestitialVideoId = "test-video";
    return ids;
}
}  // namespace
using GamePackages::Ads::GoogleAdsController;

// The layer is built by StartLayer and not on set-up, so that a test can store preferences first.
// google and view point into the world: after world.reset() they must not be used until StartLayer
// has set them again.
class AdapterTest : public AdsTest {
protected:
    GoogleAdsController* google = nullptr;
    AdView* view = nullptr;
    std::vector<bool> watched;

    // The ad layer with the real adapter and view; `client` replaces the house network.
    void StartLayer(std::unique_ptr<engine::sdk::AdClient> client = nullptr) {
        Start({});
        engine::GameObject* root = &controller->gameObject();
        engine::GameObject* full = Child("Full", root);
        engine::GameObject* close = Child("Close", full);
        engine::GameObject* count = Child("Countdown", full);
        engine::GameObject* banner = Child("Banner", root);
        view = root->AddComponent<AdView>();
        view->fullScreenPanel = full;
        view->closeButton = close->AddComponent<engine::ui::Button>();
        view->countdown = count->AddComponent<engine::ui::Text>();
        view->bannerPanel = banner;
        view->Awake();  // the references were set after it was added
        google = world->CreateObject("Google")->AddComponent<GoogleAdsController>();
        google->controller = controller;
        google->adView = view;
        google->_testAdsForAndroid = TestUnits();
        if (client) google->SetClientForTests(std::move(client));
        controller->adapters = {google};
        manager->RewardedAdWatched().Add([this](bool w) { watched.push_back(w); });
        // Init sets off the load sequence, so the adapter, its units and the listener have to be
        // in place before it. The requests come with later frames, which is why tests can still
        // swap the client right after StartLayer.
        controller->Init();
    }
    // Frames with a short real pause, so a local server can answer.
    void RealFrames(double seconds) {
        // A second is 60 frames. Adding 0.5 rounds to the nearest count, so 2.6 s gives 156 frames
        // even if the product falls a little short.
        const int n = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < n; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            Frames(1);
            // Only the frame itself is timed; the pause below stays outside the measure.
            slowest = std::max(slowest, std::chrono::steady_clock::now() - t0);
            // The pauses of 156 frames add up to about 47 ms of real time, far less than the 2.6 s
            // of game time they stand for.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }
    std::chrono::steady_clock::duration slowest{};
};

TEST_F(AdapterTest, HouseRewardedAdPausesTheGameAndPaysOnlyWhenWatchedToTheEnd) {
    engine::PlayerPrefs::SetInt(SaveKeys::CurrentPlayerAge, 30);
    StartLayer();
    Seconds(2.5);  // the load sequence asks for the rewarded ad first
    ASSERT_TRUE(google->IsRewardAdLoaded());
    EXPECT_EQ(google->ClientKind(), "house");
    EXPECT_TRUE(manager->IsRewardedAdAvailable());

    manager->ShowContinueRewardedAd();
    Seconds(0.5);
    ASSERT_TRUE(view->fullScreenShowing());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(view->closeButtonShown());  // a rewarded ad may be closed at any time...
    Seconds(2);
    // About 2.5 s into the ad, before its countdown has ended.
    view->Close();  // ...but early, it pays nothing
    Seconds(1.5);
    EXPECT_EQ(watched, (std::vector<bool>{false}));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    Seconds(0.5);  // the next one is loaded again at once
    manager->ShowContinueRewardedAd();
    Seconds(0.5);
    ASSERT_TRUE(view->fullScreenShowing());
    // With the half second above this makes 5.7 s, past the end of the countdown. It runs down
    // although a showing ad sets the time scale to 0, so it can't depend on scaled time.
    Seconds(5.2);
    EXPECT_LE(view->remainingSeconds(), 0.0f);
    view->Close();
    Frames(2);
    EXPECT_EQ(watched, (std::vector<bool>{false, true}));
    // Two more seconds give a late second report the chance to appear.
    Seconds(2);
    EXPECT_EQ(watched.size(), 2u);  // never twice
    // Two ads were shown, but only the one watched to its end counts as a view.
    EXPECT_EQ(controller->rewardedViewCount(), 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(AdapterTest, InterstitialShowsItsCloseButtonAfterTheCountdown) {
    StartLayer();
    // The sequence asks for the interstitial at 4 s, which leaves half a second for it to load.
    Seconds(4.5);
    ASSERT_TRUE(google->IsInterstitialAdLoaded());
    std::vector<bool> closed;
    // The event is static and the handler refers to a local vector, so the token is kept to remove
    // the handler before the test returns.
    const auto token =
        AdsController::OnInterstitialAdClosed().Add([&](bool shown) { closed.push_back(shown); });
    controller->ShowAdGameReplay();
    Frames(2);
    ASSERT_TRUE(view->fullScreenShowing());
    EXPECT_FALSE(view->closeButtonShown());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Seconds(4);
    EXPECT_FALSE(view->closeButtonShown());  // the overlay time-out did not end it either
    EXPECT_TRUE(closed.empty());
    // Together with the 4 s above this is just over 5.2 s: the button was still hidden at 4 s and
    // has to be there now.
    Seconds(1.2);
    EXPECT_TRUE(view->closeButtonShown());
    view->Close();
    // No frame runs between Close and these checks, so Close itself must raise the event and
    // restore the time scale.
    EXPECT_EQ(closed, (std::vector<bool>{true}));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    AdsController::OnInterstitialAdClosed().Remove(token);
}

TEST_F(AdapterTest, TheLargeBannerFailsAndTheSmallOneKeepsWorking) {
    StartLayer();
    Seconds(7);  // the sequence has loaded the banner
    ASSERT_TRUE(google->IsBannerAdLoaded());
    // The banner loaded by the sequence does not survive this request: once the large one has
    // failed, no banner counts as loaded.
    manager->GetLargeBannerAd();
    Seconds(2.5);
    EXPECT_FALSE(google->IsBannerAdLoaded());
    EXPECT_FALSE(view->bannerShowing());
    manager->GetBannerAd();
    Seconds(2.5);
    EXPECT_TRUE(google->IsBannerAdLoaded());
    EXPECT_TRUE(view->bannerShowing());
    // Checked without a frame in between, so closing has to hide the banner at once.
    manager->CloseBannerAd();
    EXPECT_FALSE(view->bannerShowing());
}

TEST_F(AdapterTest, AClickOpensOnlyHttpAddressesAsOneArgument) {
    // A semicolon in the query is fine because the address is passed as one argument. A space is
    // refused, and so is a host that starts with a dash, which a program could read as an option.
    for (const auto& [url, ok] : std::vector<std::pair<std::string, bool>>{
             {"https://zentaro.example/garage", true}, {"http://zentaro.example/a?b=c;d", true},
             {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"https://a b", false},
             {"https://-oProxyCommand=x", false}, {"ftp://x.example", false}}) {
        EXPECT_EQ(engine::sdk::HttpAdClient::IsClickableUrl(url), ok) << url;
        // The second argument admits plain http as well, so that both functions must agree on each
        // row; the call after the loop leaves it out.
        EXPECT_EQ(engine::sdk::UrlOpener::IsAcceptable(url, true), ok) << url;
    }
    EXPECT_FALSE(engine::sdk::UrlOpener::IsAcceptable("http://zentaro.example"));  // elsewhere https only
}

namespace {
// Ad server replies: a text creative, with the request bodies kept.
testnet::Reply Creative(const std::string& title = "Server ad") {
    return testnet::Answer(200, nlohmann::json{{"creative", {{"id", "s1"}, {"title", title}, {"durationSeconds", 1},
                                                              {"clickUrl", "https://zentaro.example"}}}}.dump());
}
}  // namespace

TEST_F(AdapterTest, RequestsAreChildDirectedAndNonPersonalisedByAge) {
    struct Case {
        int age;  // 0: none stored
        bool child, nonPersonalized;
    };
    // The ages sit on both sides of the two limits: 12 and 13 for child-directed, 15 and 16 for
    // personalised ads. With no stored age the strictest flags apply. That case comes first,
    // before the loop has stored an age.
    for (const Case c : {Case{0, true, true}, Case{12, true, true}, Case{13, false, true}, Case{15, false, true},
                         Case{16, false, false}, Case{40, false, false}}) {
        // A new server for each case makes Received()[0] the first request of that case.
        testnet::LocalHttpServer server;
        server.Post("/ads", [](const testnet::ReceivedRequest&) { return Creative(); });
        engine::PlayerPrefs::Close();
        if (c.age > 0) engine::PlayerPrefs::SetInt(SaveKeys::CurrentPlayerAge, c.age);
        // The player has agreed to personalised ads in each case, so a nonPersonalized flag can
        // only come from the age.
        engine::PlayerPrefs::SetString(engine::sdk::ConsentClient::kChoiceKey, "personalized");
        engine::sdk::AdServerSettings s;
        s.url = server.Url("/ads");
        s.key = "ad-key-555";
        StartLayer(nullptr);
        // The client needs the world, which StartLayer has just built. No frame has run since, so
        // the first request already goes to this server.
        google->SetClientForTests(std::make_unique<engine::sdk::HttpAdClient>(*world, s));
        // Long enough for the rewarded request and too short for the interstitial at 4 s, so the
        // body checked below is the rewarded one.
        RealFrames(2.6);
        // The request crosses a real socket, so this wait is in real time and not in frames.
        ASSERT_TRUE(server.WaitForCount("/ads", 1, std::chrono::seconds(3))) << c.age;
        const auto body = nlohmann::json::parse(server.Received()[0].body);
        EXPECT_EQ(body["childDirected"], c.child) << c.age;
        EXPECT_EQ(body["nonPersonalized"], c.nonPersonalized) << c.age;
        EXPECT_EQ(body["format"], "rewarded");
        EXPECT_EQ(body["adUnit"], "test-rewarded");
        if (c.age == 40) {  // the same player after choosing non-personalised ads in the privacy options
            engine::PlayerPrefs::SetString(engine::sdk::ConsentClient::kChoiceKey, "non_personalized");
            // At 40 the flag was false just above, so the changed choice alone turns it on. The
            // request is built directly and nothing is sent.
            EXPECT_TRUE(google->CreateAdRequest("u", engine::sdk::AdFormat::Banner).nonPersonalized);
        }
        EXPECT_EQ(server.Received()[0].Header("api-key"), "ad-key-555");
        // The key may travel in the request header but must not show up in a log line.
        for (const auto& l : log.All()) EXPECT_EQ(l.text.find("ad-key-555"), std::string::npos) << l.text;
        // The server ends with this pass of the loop, so the world and its client are taken down
        // first.
        world.reset();
    }
}

TEST_F(AdapterTest, NothingIsRequestedBeforeTheControllerStartsAndServerAdsShow) {
    testnet::LocalHttpServer server;
    server.Post("/ads", [](const testnet::ReceivedRequest&) { return Creative("From the server"); });
    Start({});
    engine::sdk::AdServerSettings s;
    s.url = server.Url("/ads");
    // Put together by hand because StartLayer calls Init at once, and this test needs a stretch of
    // frames before it.
    GoogleAdsController* a = world->CreateObject("Google")->AddComponent<GoogleAdsController>();
    a->_testAdsForAndroid = TestUnits();
    a->SetClientForTests(std::make_unique<engine::sdk::HttpAdClient>(*world, s));
    controller->adapters = {a};
    RealFrames(3);
    EXPECT_EQ(server.CountFor("/ads"), 0u);  // no Init (consent) yet
    controller->Init();
    // Past the 4 s mark, so both the rewarded and the interstitial request have gone out, hence at
    // least two.
    RealFrames(4.5);
    EXPECT_GE(server.CountFor("/ads"), 2u);
    EXPECT_TRUE(a->IsRewardAdLoaded());
    EXPECT_TRUE(a->IsInterstitialAdLoaded());
}

TEST_F(AdapterTest, AdServerFaultsEndTheRequestRetryLaterAndNeverHoldAFrame) {
    testnet::SilentServer silent;
    struct Fault {
        const char* name;
        std::function<testnet::Reply()> reply;  // null: the silent server / a refused port
        std::string url;
    };
    testnet::LocalHttpServer server;
    // One path for each kind of bad answer: error statuses, cut-off JSON, no fill, no body, and a
    // body of 10u << 20 = 10,485,760 spaces.
    std::map<std::string, std::function<testnet::Reply()>> replies = {
        {"/500", [] { return testnet::Answer(500, "oops"); }},
        {"/404", [] { return testnet::Answer(404, ""); }},
        {"/garbage", [] { return testnet::Answer(200, "{\"creative\": [1, 2"); }},
        {"/nofill", [] { return testnet::Answer(200, "{\"noFill\": true}"); }},
        {"/empty", [] { return testnet::Answer(204, ""); }},
        {"/huge", [] { return testnet::Answer(200, std::string(10u << 20, ' ')); }},
        {"/redirect", [] {
             testnet::Reply r = testnet::Answer(302, "");
             r.headers.push_back({"Location", "http://elsewhere.example/ads"});
             return r;
         }},
        {"/drip", [] {
             // The body is a complete creative of 31 bytes, so it would take about half a minute
             // to arrive, far beyond the 600 ms timeout set below.
             testnet::Reply r = testnet::Answer(200, R"({"creative": {"title": "slow"}})");
             r.dripInterval = std::chrono::milliseconds(1000);  // one byte a second
             return r;
         }},
        {"/badclick", [] {
             // This reply is valid JSON with a title; what is wrong with it is the file address
             // given for the image.
             return testnet::Answer(200, R"({"creative": {"title": "x", "imageUrl": "file:///etc/passwd"}})");
         }},
    };
    // The init-capture copies the function into the handler, because lambdas can't capture a
    // structured binding by name before C++20.
    for (auto& [path, reply] : replies) server.Post(path, [reply = reply](const testnet::ReceivedRequest&) { return reply(); });
    std::vector<std::pair<std::string, std::string>> cases;
    for (auto& [path, reply] : replies) cases.push_back({path, server.Url(path)});
    cases.push_back({"silent", silent.Url("/ads")});
    std::string tls = server.Url("/500");
    tls.replace(0, 4, "https");  // TLS to a plain HTTP server: the handshake fails
    cases.push_back({"tls", tls});
    cases.push_back({"refused", "http://127.0.0.1:" + std::to_string(testnet::UnusedPort()) + "/ads"});

    for (const auto& [name, url] : cases) {
        engine::sdk::AdServerSettings s;
        s.url = url;
        // Short limits, so that the silent and the dripping server run into them quickly.
        s.timeout = std::chrono::milliseconds(600);
        s.connectTimeout = std::chrono::milliseconds(400);
        watched.clear();
        StartLayer(nullptr);
        google->SetClientForTests(std::make_unique<engine::sdk::HttpAdClient>(*world, s));
        // Reset for each case, so that a slow frame is reported under the name of the fault that
        // caused it.
        slowest = {};
        // Stays below 4 s, so only the rewarded request has been made when the continue is asked
        // for.
        RealFrames(3.5);
        EXPECT_FALSE(google->IsRewardAdLoaded()) << name;
        // The continue asked for now ends as "not watched" when the overlay gives up (the failed
        // background load said so already: screens ignore a "not watched" they did not ask for).
        watched.clear();
        manager->ShowContinueRewardedAd();
        RealFrames(6);
        // Exactly one entry: the player's request must get an answer, and not a second one when
        // the load fails as well.
        EXPECT_EQ(watched, (std::vector<bool>{false})) << name;
        EXPECT_FALSE(view->fullScreenShowing()) << name;
        // The bound lies under both the 400 ms connect limit and the 600 ms timeout, so a frame
        // that waited for either would break it.
        EXPECT_LT(slowest, std::chrono::milliseconds(250)) << name;
        world.reset();
    }
    // A failed rewarded load is asked again 30 s (real time) later, not before.
    StartLayer(nullptr);
    engine::sdk::AdServerSettings s;
    s.url = server.Url("/500");
    google->SetClientForTests(std::make_unique<engine::sdk::HttpAdClient>(*world, s));
    // The loop has already used this path, so the checks below compare with a starting count and
    // not with zero.
    const std::size_t before = server.CountFor("/500");
    RealFrames(3);
    EXPECT_EQ(server.CountFor("/500"), before + 1);  // the rewarded request (interstitial comes at 4 s)
    // This brings the clock to 31 s. The interstitial request at 4 s falls into this stretch, so
    // mid already includes it and the rise is looked for in the 3 s that follow.
    Seconds(28);
    const std::size_t mid = server.CountFor("/500");
    RealFrames(3);
    EXPECT_GT(server.CountFor("/500"), mid);
    EXPECT_TRUE(Logged("---Rewarded ad failed, requesting after 30 secs"));
}

TEST_F(AdsTest, ReturningAfterFiveSecondsOrMoreRaisesTheForegroundNotification) {
    using GamePackages::Ads::AppFocusInformer;
    using GamePackages::Ads::AppFocusStatus;
    auto wall = std::chrono::system_clock::now();
    // The clock reads the local variable by reference, so it has to be put back before the test
    // returns.
    DateAndTimeHelper::SetClock([&wall] { return wall; });
    Start();
    world->CreateObject("Focus")->AddComponent<AppFocusInformer>();
    Frames(1);
    std::vector<AppFocusStatus> seen;
    const auto token =
        AppFocusInformer::OnApplicationFocusChanged().Add([&](AppFocusStatus s) { seen.push_back(s); });
    // 5 s is the limit itself and already counts as long enough; 3 s lies below it and 8 s above.
    for (const auto& [away, foreground] : std::vector<std::pair<int, bool>>{{3, false}, {5, true}, {8, true}}) {
        seen.clear();
        world->SetApplicationFocused(false);
        // The absence is made by moving the clock between the two focus calls; no frame runs and
        // nothing waits.
        wall += std::chrono::seconds(away);
        world->SetApplicationFocused(true);
        // Leaving is reported each time, and the return only after a long enough absence: 3 s away
        // gives BackGround alone, 5 s gives both in this order.
        std::vector<AppFocusStatus> expected{AppFocusStatus::BackGround};
        if (foreground) expected.push_back(AppFocusStatus::ForeGround);
        EXPECT_EQ(seen, expected) << away << " s away";
        // The stored key must be gone after each return, also after the short one that raised no
        // foreground notification.
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(AppFocusInformer::kKey));
    }
    AppFocusInformer::OnApplicationFocusChanged().Remove(token);
    DateAndTimeHelper::SetClock(nullptr);
}

// The ad settings come from the services' settings file and are read under the same checks: a
// device or an oversized file is not read at all (it once was read until memory ran out).
TEST(AdSettingsFile, ANonFileOrAnOversizedFileGivesTheDefaultsUnread) {
    std::string message;
    const GamePackages::Ads::AdSettings fromDevice = GamePackages::Ads::AdSettings::Load("/dev/zero", message);
    EXPECT_TRUE(message.empty()) << message;  // the services say it once
    EXPECT_TRUE(fromDevice.adServerUrl.empty());

    const std::filesystem::path big = std::filesystem::temp_directory_path() / "zen-ads-big-services.json";
    {
        // The inner block closes the stream, so the whole file is on disk before it is loaded.
        std::ofstream out(big);
        // The padding alone has the full permitted size, and the JSON around it pushes the file
        // over. The text is valid and holds an address, so an empty result points to the size and
        // not to the format.
        out << R"({"ads": {"url": "http://127.0.0.1:9/ads"}, "pad": ")"
            << std::string(services::ServiceSettings::kMaxFileBytes, 'x') << "\"}";
    }
    EXPECT_TRUE(GamePackages::Ads::AdSettings::Load(big.string(), message).adServerUrl.empty());
    std::filesystem::remove(big);

    // The counterpart: the same address in a small file is read, which shows that the setting
    // itself is accepted.
    const std::filesystem::path small = std::filesystem::temp_directory_path() / "zen-ads-small-services.json";
    { std::ofstream(small) << R"({"ads": {"url": "http://127.0.0.1:9/ads"}})"; }
    EXPECT_EQ(GamePackages::Ads::AdSettings::Load(small.string(), message).adServerUrl, "http://127.0.0.1:9/ads") << message;
    std::filesystem::remove(small);
}
