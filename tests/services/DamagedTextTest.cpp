// Text from outside the game that the services read back or pass on: a remote value or a stored
// queue nested far too deep, stored ids and tokens that are not UTF-8, a settings "file" without
// end. Each used to end the game (a stack overflow in a recursive walk or dump, an uncaught
// nlohmann type_error 316, memory running out).
#include "tests/services/ServicesFixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "services/AnalyticsClient.h"
#include "services/MessagingClient.h"
#include "services/NotificationData.h"
#include "services/RedactSecrets.h"
#include "services/RemoteConfigClient.h"
#include "services/ServiceKeys.h"
#include "services/ServiceSettings.h"
#include "shell/save/SaveKeys.h"

using testnet::Answer;

namespace {
// {"a": [[[ ... ]]]} with `depth` nested lists: far deeper than any JSON the game writes.
std::string Deep(std::size_t depth) { return R"({"a":)" + std::string(depth, '[') + std::string(depth, ']') + "}"; }
}  // namespace

class DamagedText : public ServicesTest {
protected:
    testnet::LocalHttpServer server;
    void SetUp() override {
        ServicesTest::SetUp();
        server.Post("/events", [](auto&) { return Answer(200, "{}"); });
        server.Post("/reports", [](auto&) { return Answer(200, "{}"); });
        server.Post("/topics", [](auto&) { return Answer(200, "{}"); });
    }
    nlohmann::json LastBody(const std::string& path) const {
        const auto received = server.Received();
        for (auto it = received.rbegin(); it != received.rend(); ++it)
            if (it->path == path) return nlohmann::json::parse(it->body, nullptr, false);
        return nlohmann::json::value_t::discarded;
    }
};

TEST_F(DamagedText, ADeeplyNestedRemoteValueIsNotShownInTheLogAndNothingCrashes) {
    // 200 000 levels inside a 256 KB reply: the recursive secret search and the dump overflowed
    // the stack.
    const std::string deep = Deep(200'000);
    EXPECT_EQ(services::RedactSecrets(deep).rfind("(not shown: ", 0), 0u) << "it cannot be checked for secrets";
    EXPECT_EQ(services::RedactSecrets(R"({"api_key":"k-1","list":[{"token":"t"}],"n":1})"),
              R"j({"api_key":"(hidden)","list":[{"token":"(hidden)"}],"n":1})j");
    EXPECT_EQ(services::RedactSecrets("{ plain text, no JSON"), "{ plain text, no JSON");

    // The same text as a fetched payload, a notification-server value and a settings file: refused
    // with a reason, never a crash.
    bool keep = false;
    services::Entries entries;
    std::string why;
    EXPECT_FALSE(services::RemoteConfigClient::ReadPayload(R"({"state":"UPDATE","entries":{},"x":)" + deep + "}", keep,
                                                           entries, why));
    EXPECT_NE(why.find("nested more than"), std::string::npos) << why;
    std::string error;
    EXPECT_FALSE(NotificationData::Parse(deep, error).has_value());
    EXPECT_FALSE(services::ServiceSettings::Parse(deep, error).has_value());
    EXPECT_NE(error.find("nested more than"), std::string::npos) << error;
}

TEST_F(DamagedText, AStoredQueueTooDeepToSendIsDroppedAndTheNextEventsStillGo) {
    // An item nested 200 000 deep was dumped back to text item by item at start-up: a stack
    // overflow before the first frame.
    engine::PlayerPrefs::SetString(services::ServiceKeys::AnalyticsQueue, "[" + Deep(200'000) + "]");
    engine::PlayerPrefs::SetInt(SaveKeys::Consent, 1);
    Start(SettingsFor(server));
    services::AnalyticsClient& analytics = services::OnlineServices::For(*world).analytics();
    EXPECT_TRUE(Logged("the stored analytics queue is damaged and was dropped"));
    EXPECT_EQ(analytics.QueuedEvents(), 0u);
    analytics.SetCollectionEnabled(true);
    analytics.Flush();
    ASSERT_TRUE(RunUntil([&] { return server.CountFor("/events") >= 1; }));
    const nlohmann::json body = LastBody("/events");
    ASSERT_TRUE(body.is_object());
    EXPECT_EQ(body["events"][0]["name"], "first_open");
}

TEST_F(DamagedText, StoredIdsAndTokensThatAreNotUtf8AreSentWithReplacementCharacters) {
    // A damaged store: the install id and the messaging token hold bytes that are not UTF-8. The
    // batch and the topic change used to throw out of the JSON dump and end the game.
    engine::PlayerPrefs::SetString(services::ServiceKeys::AnalyticsInstanceId, "\xff\xfe-install-id-0123456789");
    engine::PlayerPrefs::SetString(services::ServiceKeys::MessagingToken, "token-\xc3(-0123456789");
    engine::PlayerPrefs::SetInt(SaveKeys::Consent, 1);
    services::ServiceSettings settings = SettingsFor(server);
    settings.messaging.url = server.Url("/topics");
    Start(settings);
    services::AnalyticsClient& analytics = services::OnlineServices::For(*world).analytics();
    analytics.SetCollectionEnabled(true);
    analytics.RecordNonFatal("a message from an exception \xe2\x28\xa1");
    analytics.Flush();
    bool subscribed = false;
    services::OnlineServices::For(*world).messaging().SubscribeAsync("alert", [&] { subscribed = true; });
    ASSERT_TRUE(RunUntil([&] {
        return subscribed && server.CountFor("/events") >= 1 && server.CountFor("/reports") >= 1;
    }));

    const nlohmann::json events = LastBody("/events"), reports = LastBody("/reports"), topics = LastBody("/topics");
    ASSERT_TRUE(events.is_object() && reports.is_object() && topics.is_object()) << "every body is valid JSON";
    EXPECT_EQ(events["installId"], "\xef\xbf\xbd\xef\xbf\xbd-install-id-0123456789");
    EXPECT_EQ(reports["reports"][0]["message"], "a message from an exception \xef\xbf\xbd(\xef\xbf\xbd");
    EXPECT_EQ(topics["token"], "token-\xef\xbf\xbd(-0123456789");
    EXPECT_EQ(engine::PlayerPrefs::GetString(services::ServiceKeys::MessagingToken), "token-\xc3(-0123456789")
        << "the stored token itself is left as it is";
}

TEST(DamagedSettings, ASettingsFileThatIsNoFileOrTooLargeIsRefusedUnread) {
    // `--services /dev/zero` was read until memory ran out.
    std::string message;
    services::ServiceSettings s = services::ServiceSettings::Load("/dev/zero", message);
    EXPECT_FALSE(s.Online());
    EXPECT_NE(message.find("'/dev/zero' are not a file; playing offline"), std::string::npos) << message;

    const auto file = std::filesystem::temp_directory_path() / ("zen-big-services-" + std::to_string(::getpid()));
    std::ofstream(file) << R"({"analytics": {"url": "http://127.0.0.1:1/e"}, "pad": ")"
                        << std::string(services::ServiceSettings::kMaxFileBytes, ' ') << "\"}";
    s = services::ServiceSettings::Load(file, message);
    EXPECT_FALSE(s.Online());
    EXPECT_NE(message.find("are larger than 64 KiB; playing offline"), std::string::npos) << message;
    std::filesystem::remove(file);
}
