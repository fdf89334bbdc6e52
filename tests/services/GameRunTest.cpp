// The game itself (`zentaro sim` of the splash and the main menu) with and without service
// settings: offline it opens no socket; with settings it does nothing before consent, and after
// consent it fetches and applies remote values, registers the token and sends analytics.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "shell/save/SaveKeys.h"
#include "tests/engine/net/support/LocalHttpServer.h"
#include "tests/support/ZentaroRun.h"

using testnet::Answer;
using zentaro_test::ReportOf;
using zentaro_test::RunZentaro;
using zentaro_test::ScratchDir;

namespace {

// Writes the consent flag from the test's own process, so call it before RunZentaro starts the
// game on the same directory. The store is closed again at once, which leaves the directory to the
// game's run.
void SetConsent(const std::filesystem::path& dataDir) {
    engine::PlayerPrefs::Open(dataDir);
    engine::PlayerPrefs::SetInt(SaveKeys::Consent, 1);
    engine::PlayerPrefs::Close();
}

// Reads one stored value after a run has ended. The value is copied into v before Close, so the
// returned text does not depend on the store staying open.
std::string Stored(const std::filesystem::path& dataDir, const std::string& key) {
    engine::PlayerPrefs::Open(dataDir);
    const std::string v = engine::PlayerPrefs::GetString(key);
    engine::PlayerPrefs::Close();
    return v;
}

// --verbose: the success line and the no-secret checks read the terminal, which is quiet by default.
const std::string kRun = "sim --verbose --scene Splash_template --seconds 20 --data-dir ";

}  // namespace

TEST(GameRun, OfflineTheGameOpensNoSocket) {
    ScratchDir data("offline-data"), config("offline-config");
    SetConsent(data.path());  // even after consent: without settings nothing goes anywhere
    ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);  // no services.json there
    // Runs between setenv and unsetenv, so the empty config directory applies to this run and does
    // not carry over into later tests.
    const auto r = RunZentaro("sim --scene Splash_template --seconds 6 --data-dir " + data.path().string());
    ::unsetenv("XDG_CONFIG_HOME");
    ASSERT_EQ(r.code, 0) << r.out;
    const auto report = ReportOf(r.out);
    // Has to be an ASSERT: report is const, and indexing a const json object with a missing key is
    // undefined in nlohmann::json.
    ASSERT_TRUE(report.contains("network")) << r.out;
    EXPECT_EQ(report["network"]["online"], false);
    EXPECT_EQ(report["network"]["httpClients"], 0);
    EXPECT_EQ(report["network"]["socketsOpened"], 0);
}

TEST(GameRun, WithSettingsNothingHappensBeforeConsentAndEverythingAfter) {
    testnet::LocalHttpServer server;
    // The entry's value is itself JSON held as text, so dump() escapes its inner quotes. The
    // stored value is compared further down with the unescaped text.
    server.Get("/config", [](auto&) {
        return Answer(200, nlohmann::json{{"state", "UPDATE"},
                                          {"entries", {{"app_adrule", R"({"showInterstitial":false})"}}}}
                               .dump());
    });
    server.Post("/register", [](auto&) { return Answer(200, "ok"); });
    server.Post("/events", [](auto&) { return Answer(200, "{}"); });
    ScratchDir data("online-data");
    const std::filesystem::path settings = data.path() / "services.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the game is started with it.
    std::ofstream(settings) << nlohmann::json{
        {"remoteConfig", {{"url", server.Url("/config")}, {"timeoutSeconds", 2}}},
        {"analytics", {{"url", server.Url("/events")}, {"key", "an-key-888"}}},
        {"notificationServer",
         {{"prefix_server", server.Url("")}, {"suffix_server", "/register"}, {"api_key", "secret-key-123"}}},
        {"analyticsFlushSeconds", 0.5},
        {"registrationTimeoutSeconds", 2}}
                                   .dump();
    // Both runs use this same command line and data directory, which leaves the consent flag as
    // the difference set up between them.
    const std::string run = kRun + data.path().string() + " --services " + settings.string();

    // No consent yet: not one request.
    auto r = RunZentaro(run);
    ASSERT_EQ(r.code, 0) << r.out;
    // The server sees only requests that arrive, while the report counts sockets, so a connection
    // that sent nothing would still show in the next check.
    EXPECT_TRUE(server.Received().empty());
    EXPECT_EQ(ReportOf(r.out)["network"]["socketsOpened"], 0);

    SetConsent(data.path());
    r = RunZentaro(run);
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_GE(server.CountFor("/config"), 1u);
    EXPECT_GE(server.CountFor("/register"), 1u);
    EXPECT_GE(server.CountFor("/events"), 1u);
    EXPECT_EQ(Stored(data.path(), "app_adrule"), R"({"showInterstitial":false})") << "fetched, applied and cached";
    // The counts above make sure that both branches are entered. Each /events request must hold
    // session_start, not just the first one.
    for (const auto& req : server.Received()) {
        if (req.path == "/register") {
            EXPECT_EQ(req.Header("api-key"), "secret-key-123");
        }
        if (req.path == "/events") {
            EXPECT_NE(req.body.find("session_start"), std::string::npos);
        }
    }
    // The "ok" at the end is the body that the /register handler answers with.
    EXPECT_NE(r.out.find("$$$ Success  ok"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("secret-key-123"), std::string::npos) << "a key reached the log";
    EXPECT_EQ(r.out.find("an-key-888"), std::string::npos) << "a key reached the log";
}

TEST(GameRun, ABadSettingsFileSaysSoAndPlaysOffline) {
    ScratchDir data("bad-settings");
    const std::filesystem::path settings = data.path() / "services.json";
    std::ofstream(settings) << R"({"remoteConfig": {"url": "gopher://x"}})";
    // With consent given, the zero sockets below must come from the refused settings and not from
    // a missing consent.
    SetConsent(data.path());
    const auto r = RunZentaro(kRun + data.path().string() + " --services " + settings.string());
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("remoteConfig.url"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("playing offline"), std::string::npos) << r.out;
    EXPECT_EQ(ReportOf(r.out)["network"]["socketsOpened"], 0);
}
