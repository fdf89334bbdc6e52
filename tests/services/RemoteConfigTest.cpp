// Remote configuration against a local server: defaults from the cache, fetch, activate, cache,
// announce; typed parsing and lazy entries; every fault leaves the cache as it was.
#include "tests/services/ServicesFixture.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "services/FirebaseInit.h"
#include "services/RemoteConfigClient.h"
#include "services/ServiceKeys.h"
#include "shell/save/SaveKeys.h"

using testnet::Answer;
using testnet::Reply;

namespace {

// Records the announcements in the order they come. The listener holds this object's address, so
// an Announced must not be copied or moved, and the destructor removes the listener before that
// address goes stale. The event is reached through a static call and outlives the object.
struct Announced {
    std::vector<std::pair<std::string, std::string>> values;
    engine::EventToken token;
    Announced() {
        token = FirebaseInit::OnRemoteConfigFetched().Add(
            [this](const std::string& k, const std::string& v) { values.emplace_back(k, v); });
    }
    ~Announced() { FirebaseInit::OnRemoteConfigFetched().Remove(token); }
};

// Builds the body of a server answer: the state next to an object that maps each key to its value
// as text. State is a parameter so that a test can send another one.
std::string Config(const nlohmann::json& entries, const char* state = "UPDATE") {
    return nlohmann::json{{"state", state}, {"entries", entries}}.dump();
}

}  // namespace

class RemoteConfig : public ServicesTest {
protected:
    FirebaseInit* firebase = nullptr;

    // A new start with the game's services object (the previous World's FirebaseInit clears the
    // fetched event when it goes, so listeners subscribe after this).
    void StartServices(const services::ServiceSettings& settings) {
        Start(settings);
        firebase = world->CreateObject("Services")->AddComponent<FirebaseInit>();
        RunFrames(1);
    }
    // Runs Initialize until the fetch has ended.
    void Fetch() {
        // The log keeps the lines of earlier fetches, so the search starts here. Otherwise a
        // second fetch in the same test would match the first one's ending and return too early.
        const std::size_t from = log.All().size();
        firebase->Initialize();
        // A failed ASSERT leaves only Fetch and not the test that called it, so the caller's own
        // checks still run after a timeout.
        ASSERT_TRUE(RunUntil(
            [&] { return Logged("Fetch completed successfully!", from) || Logged("Fetch encountered an error.", from); }));
        RunFrames(3);  // activation and announcements come in later frames
    }
};

TEST_F(RemoteConfig, FirstStartAnnouncesOnlyTheKeysTheServerGivesWithValues) {
    testnet::LocalHttpServer server;
    server.Get("/config", [](const testnet::ReceivedRequest&) {
        // Three cases in one answer: two keys with a value and one that is empty. Keys such as
        // app_update are left out altogether.
        Reply r = Answer(200, Config({{"app_adrule", R"({"interstitial":true})"}, {"daily_rewards", ""}, {"game_rate_data", "5"}}));
        r.headers = {{"ETag", "\"e1\""}};
        return r;
    });
    StartServices(SettingsFor(server));
    Announced announced;
    Fetch();

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"app_adrule", R"({"interstitial":true})"}, {"game_rate_data", "5"}};  // the defaults' order
    // Comparing the whole vector checks the order as well, and that neither the empty key nor an
    // absent one was announced.
    EXPECT_EQ(announced.values, expected);
    EXPECT_EQ(engine::PlayerPrefs::GetString("app_adrule"), R"({"interstitial":true})");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("daily_rewards")) << "an empty value is never cached";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("app_update"));
    EXPECT_TRUE(Logged("Remote data loaded and ready (last fetch time "));
    EXPECT_EQ(firebase->GetData("game_rate_data"), "5");
    const auto got = server.Received();
    // Has to be an ASSERT, because the lines below index the first request.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Header("api-key"), "rc-key-777");
    // Nothing had been fetched before, so there is no tag to send yet.
    EXPECT_TRUE(got[0].Header("if-none-match").empty());
    EXPECT_LT(slowestFrame, kFrameBudget);
    ExpectNoSecretLogged();
}

TEST_F(RemoteConfig, ACachedAdRuleIsAnnouncedAgainWhenTheServerNoLongerHasIt) {
    // Stored before the services start, as an earlier run would have left it.
    engine::PlayerPrefs::SetString("app_adrule", "cached-rules");
    testnet::LocalHttpServer server;
    server.Get("/config", [](auto&) { return Answer(200, Config(nlohmann::json::object())); });
    StartServices(SettingsFor(server));
    Announced announced;
    Fetch();
    // A successful fetch without the key falls back to the cached rule and announces it. This
    // differs from a failed fetch, which announces nothing even when a rule is cached.
    ASSERT_EQ(announced.values.size(), 1u);
    EXPECT_EQ(announced.values[0], (std::pair<std::string, std::string>{"app_adrule", "cached-rules"}));
}

TEST_F(RemoteConfig, TheETagComesBackAndANotModifiedKeepsWhatWasFetched) {
    testnet::LocalHttpServer server;
    int calls = 0;
    server.Get("/config", [&](const testnet::ReceivedRequest& req) {
        // The first request gets the full answer whatever it sends. Later ones get 304 only if the
        // tag matches exactly, including the quotes that are part of an ETag.
        if (++calls > 1 && req.Header("if-none-match") == "\"v7\"") return Answer(304, "");
        Reply r = Answer(200, Config({{"app_update", "1.2"}}));
        r.headers = {{"ETag", "\"v7\""}};
        return r;
    });
    StartServices(SettingsFor(server));
    Fetch();
    StartServices(SettingsFor(server));  // the next start
    Announced announced;
    Fetch();
    ASSERT_EQ(server.Received().size(), 2u);
    EXPECT_EQ(server.Received()[1].Header("if-none-match"), "\"v7\"");
    // The 304 had no body, so the announced value can only come from what the first start kept.
    EXPECT_EQ(announced.values, (std::vector<std::pair<std::string, std::string>>{{"app_update", "1.2"}}));
}

// Every way a fetch can fail: nothing is announced, nothing cached changes, frames never wait,
// and the log says what happened in one line without the key.
TEST_F(RemoteConfig, EveryFaultAnnouncesNothingAndKeepsTheCache) {
    testnet::LocalHttpServer server, other;
    // Accepts the role of a host that gives no reply, so the fetch has to end by its own time
    // limit.
    testnet::SilentServer silent;
    // Holds a valid configuration with a different value, so following the redirect would change
    // the cache and show up in this server's count.
    other.Get("/config", [](auto&) { return Answer(200, Config({{"app_adrule", "from-elsewhere"}})); });
    server.Get("/500", [](auto&) { return Answer(500, "down"); });
    server.Get("/garbage", [](auto&) { return Answer(200, "<html>not json"); });
    server.Get("/truncated", [](auto&) { return Answer(200, R"({"state":"UPDATE","entries":{"app_adrule":"x)"); });
    // The JSON is well formed, but the value is a number where text is required. The whole answer
    // counts as failed and not just this entry.
    server.Get("/notext", [](auto&) { return Answer(200, R"({"state":"UPDATE","entries":{"app_adrule":5}})"); });
    server.Get("/state", [](auto&) { return Answer(200, R"({"state":"WHATEVER","entries":{}})"); });
    server.Get("/huge", [](auto&) {
        // 10u << 20 is 10,485,760, so the value alone is 10 MB of text inside JSON that is
        // otherwise valid. It is the size that makes the fetch fail.
        return Answer(200, R"({"state":"UPDATE","entries":{"app_adrule":")" + std::string(10u << 20, 'x') + "\"}}");
    });
    server.Get("/drip", [](auto&) {
        Reply r = Answer(200, Config({{"app_adrule", "slow"}}));
        // Data keeps arriving, so a limit on silence longer than a second would never end this
        // transfer. The time for the whole answer has to be bounded.
        r.dripInterval = std::chrono::milliseconds(1000);
        return r;
    });
    server.Get("/redirect", [&](auto&) {
        Reply r = Answer(302, "");
        // Differs from the first server in its port and uses a host name instead of the numeric
        // address.
        r.headers = {{"Location", "http://localhost:" + std::to_string(other.port()) + "/config"}};
        return r;
    });
    // Each name labels its round in the failure output. The refused case aims at a port that
    // nobody uses, and the TLS case speaks https to a port that serves plain HTTP, so the
    // handshake cannot succeed.
    const std::vector<std::pair<const char*, std::string>> faults = {
        {"refused", "http://127.0.0.1:" + std::to_string(testnet::UnusedPort()) + "/config"},
        {"never answers", silent.Url("/config")},
        {"HTTP 500", server.Url("/500")},
        {"HTTP 404", server.Url("/nothing-here")},
        {"garbage", server.Url("/garbage")},
        {"truncated JSON", server.Url("/truncated")},
        {"an entry that is not text", server.Url("/notext")},
        {"unknown state", server.Url("/state")},
        {"10 MB body", server.Url("/huge")},
        {"1 byte per second", server.Url("/drip")},
        {"redirect to another host", server.Url("/redirect")},
        {"TLS failure", "https://127.0.0.1:" + std::to_string(server.port()) + "/500"},
    };
    for (const auto& [name, url] : faults) {
        SCOPED_TRACE(name);
        engine::PlayerPrefs::Close();
        // Both the cached entry and the record of the last fetch are written anew for each fault,
        // so a round does not depend on what the one before it left behind.
        engine::PlayerPrefs::SetString("app_adrule", "cached-rules");
        engine::PlayerPrefs::SetString(std::string(services::ServiceKeys::RemoteFetched), R"({"app_adrule":"cached-rules"})");
        services::ServiceSettings settings = SettingsFor(server);
        settings.remoteConfig.url = url;
        // Taken before the services start, so the log checks below see the lines of this round
        // only.
        const std::size_t linesBefore = log.All().size();
        // Reset for each fault, so a slow frame is blamed on the round that caused it.
        slowestFrame = {};
        StartServices(settings);
        Announced announced;
        Fetch();
        EXPECT_TRUE(announced.values.empty());
        EXPECT_EQ(engine::PlayerPrefs::GetString("app_adrule"), "cached-rules");
        EXPECT_EQ(engine::PlayerPrefs::GetString(std::string(services::ServiceKeys::RemoteFetched)),
                  R"({"app_adrule":"cached-rules"})");
        EXPECT_EQ(firebase->GetData("app_adrule"), "cached-rules") << "the cache stays the in-app default";
        EXPECT_TRUE(Logged("Fetch failed for unknown reason", linesBefore));
        // Counts this round's failure lines. There must be exactly one, so that a fault is neither
        // silent nor reported twice, and it must not contain a line break.
        std::size_t failureLines = 0;
        for (std::size_t i = linesBefore; i < log.All().size(); ++i)
            if (log.All()[i].text.find("Remote config fetch from") != std::string::npos) {
                ++failureLines;
                EXPECT_EQ(log.All()[i].text.find('\n'), std::string::npos);
            }
        EXPECT_EQ(failureLines, 1u);
        EXPECT_LT(slowestFrame, kFrameBudget);
    }
    EXPECT_EQ(other.CountFor("/config"), 0u) << "a redirect was followed";
    ExpectNoSecretLogged();
}

TEST_F(RemoteConfig, ThrottledFetchesWaitForRetryAfter) {
    testnet::LocalHttpServer server;
    server.Get("/config", [](auto&) {
        Reply r = Answer(429, "slow down");
        // Retry-After is given in seconds, so the two minutes cannot run out while the test is
        // running.
        r.headers = {{"Retry-After", "120"}};
        return r;
    });
    StartServices(SettingsFor(server));
    Fetch();
    EXPECT_TRUE(Logged("Fetch throttled until "));
    services::RemoteConfigClient& client = services::OnlineServices::For(*world).remoteConfig();
    bool done = false;
    // Asks the client directly for a second fetch. The status is ignored: what matters is that the
    // callback still comes while throttled and that the server's count stays at 1.
    client.FetchAsync([&](services::TaskStatus) { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(server.CountFor("/config"), 1u) << "no request while throttled";
}

TEST_F(RemoteConfig, OfflineNothingIsAnnouncedAndNoSocketIsOpened) {
    engine::PlayerPrefs::SetString("app_adrule", "cached-rules");
    // The counters are static and earlier tests may have raised them, so they are compared with
    // their values from before the start and not with zero.
    const auto clients = engine::net::HttpClient::ClientsCreated();
    const auto sockets = engine::net::HttpClient::SocketsOpened();
    StartServices(services::ServiceSettings{});
    Announced announced;
    Fetch();
    EXPECT_TRUE(announced.values.empty());
    EXPECT_TRUE(Logged("Fetch encountered an error."));
    EXPECT_EQ(firebase->GetData("app_adrule"), "cached-rules");
    EXPECT_EQ(engine::net::HttpClient::ClientsCreated(), clients);
    EXPECT_EQ(engine::net::HttpClient::SocketsOpened(), sockets);
}

TEST_F(RemoteConfig, UnavailableDependenciesStartNothing) {
    testnet::LocalHttpServer server;
    server.Get("/config", [](auto&) { return Answer(200, Config({{"app_update", "9"}})); });
    Start(SettingsFor(server)).dontDestroyOnLoadScene();
    // Set before FirebaseInit exists, so its dependency check meets this status from the
    // beginning.
    services::OnlineServices::For(*world).dependencyStatus = services::DependencyStatus::UnavailableOther;
    firebase = world->CreateObject("Services")->AddComponent<FirebaseInit>();
    RunFrames(1);
    firebase->Initialize();
    RunFrames(10);
    // The check did finish, so the missing fetch below follows from its result and not from a
    // check that was still running.
    EXPECT_TRUE(Logged("firebase CheckAndFixDependenciesAsync done"));
    EXPECT_FALSE(firebase->firebaseUsable());
    EXPECT_FALSE(Logged("firebase dependencyStatus is avaialble"));
    EXPECT_EQ(server.CountFor("/config"), 0u);
    EXPECT_FALSE(firebase->GetData("app_update"));
}

// The generic reader: typed parsing, lazy entries cached for the next start, secrets not logged.
TEST_F(RemoteConfig, TheControllerParsesTypesAndLazyEntriesWaitForTheNextStart) {
    testnet::LocalHttpServer server;
    server.Get("/config", [](auto&) {
        return Answer(200, Config({{"flag", "true"},
                                   {"count", "007"},
                                   {"name", "abc"},
                                   {"later", "new"},
                                   {"notification_key", R"({"prefix_server":"http://x","suffix_server":"/r","api_key":"secret-key-123"})"}}));
    });
    const auto settings = SettingsFor(server);
    // Scene data: entries are authored before the component wakes; AddComponent wakes at once,
    // so the list is set on a component created inactive.
    Start(settings);
    engine::GameObject* host = world->CreateObject("Remote");
    host->SetActive(false);
    auto* controller = host->AddComponent<RemoteConfigController>();
    // The defaults are a boolean, a number and text, and the third value marks "later" as lazy.
    // The notification entry is left empty here, yet it is expected below to give the settings'
    // server.
    controller->remoteData = {{"flag", false}, {"count", 1}, {"name", "x"}, {"later", "old", true}, {"notification_key", ""}};
    host->SetActive(true);
    // No frame has run yet, so this value cannot come from the fetch.
    EXPECT_NE(controller->FetchValue("notification_key")->find("secret-key-123"), std::string::npos)
        << "the settings' notification server is the entry's default";
    // Waits until the fetched values have been applied once. The checks below would otherwise read
    // the defaults.
    ASSERT_TRUE(RunUntil([&] { return controller->appliedCount() == 1; }));
    // Values are returned in their parsed form and not as sent: "true" becomes "True" and "007"
    // becomes "7".
    EXPECT_EQ(controller->FetchValue("flag"), "True");
    EXPECT_EQ(controller->FetchValue("count"), "7");
    EXPECT_EQ(controller->FetchValue("name"), "abc");
    EXPECT_EQ(controller->FetchValue("later"), "old") << "a lazy entry changes only at the next start";
    // The new value is already cached although the running game still shows the old one. The next
    // start picks it up from here.
    EXPECT_EQ(engine::PlayerPrefs::GetString(SaveKeys::RemoteCache("later")), "new");
    EXPECT_FALSE(controller->FetchValue("missing"));
    EXPECT_TRUE(Logged("Remote Config Key: flag, Boolean Value: True"));
    EXPECT_TRUE(Logged("Remote Config Key: count, Long Value: 7"));
    EXPECT_TRUE(Logged("Remote Config Key: name, String Value: abc"));
    // The fetched notification entry contains the api key, so it must not be logged with its value
    // as the other three entries are.
    ExpectNoSecretLogged();

    // The next start: the cached lazy value is there from the first frame.
    Start(settings);
    host = world->CreateObject("Remote");
    host->SetActive(false);
    controller = host->AddComponent<RemoteConfigController>();
    controller->remoteData = {{"later", "old", true}};
    host->SetActive(true);
    // A single frame, so the new value is read from the cache of the earlier start without waiting
    // for another fetch to be applied.
    RunFrames(1);
    EXPECT_EQ(controller->FetchValue("later"), "new");
}

// Booleans match in any case and with blanks around them. Whole numbers lose leading zeros and a
// plus sign, while fractions and numbers too large to hold stay text exactly as given.
TEST(RemoteValue, ParsesBooleansThenWholeNumbersThenText) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"true", "True"},  {"FALSE", "False"}, {" True ", "True"}, {"007", "7"},  {"-12", "-12"},
        {"+5", "5"},       {"abc", "abc"},     {"1.5", "1.5"},     {"", ""},      {"99999999999999999999", "99999999999999999999"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(RemoteValue::Parse(in).Text(), out) << in;
    // The first number is 2^63 - 1, the largest signed 64-bit value. One more no longer fits, so
    // it is kept as text and neither wraps nor is cut off.
    EXPECT_STREQ(RemoteValue::Parse("9223372036854775807").KindName(), "Long");
    EXPECT_STREQ(RemoteValue::Parse("9223372036854775808").KindName(), "String");
}
