// The service settings file: what it accepts, and that anything wrong means offline with one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "services/ServiceSettings.h"

using services::ServiceSettings;

// Covers the accepted forms. "timeoutSeconds": 2.5 is kept as 2500 milliseconds, the unknown key
// "somethingElse" is passed over without an error, and the errorReports endpoint, which the text
// leaves out, takes its url from analytics.
TEST(ServiceSettings, ReadsEndpointsKeysAndLimits) {
    std::string error;
    auto s = ServiceSettings::Parse(R"({
        "remoteConfig": {"url": "https://cfg.example/v1", "key": "k1", "timeoutSeconds": 2.5},
        "analytics": {"url": "http://127.0.0.1:9/e"},
        "notificationServer": {"prefix_server": "https://n.example", "suffix_server": "/reg", "api_key": "s"},
        "analyticsBatchSize": 7, "somethingElse": true})",
                                    error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->remoteConfig.url, "https://cfg.example/v1");
    EXPECT_EQ(s->remoteConfig.key, "k1");
    EXPECT_EQ(s->remoteConfig.timeout.count(), 2500);
    EXPECT_EQ(s->errorReports.url, "http://127.0.0.1:9/e") << "reports go with the analytics by default";
    EXPECT_EQ(s->analyticsBatchSize, 7);
    EXPECT_TRUE(s->Online());
    // The comparison is on exact text, so the key order and the lack of spaces are part of what is
    // checked.
    EXPECT_EQ(s->NotificationDataJson(), R"({"prefix_server":"https://n.example","suffix_server":"/reg","api_key":"s"})");
    EXPECT_FALSE(ServiceSettings{}.Online());
}

TEST(ServiceSettings, RejectsWhatCannotBeUsed) {
    // Each row pairs a settings text with a fragment the error must hold. For a bad field that
    // fragment names the field, so the wording around it may change but the name has to stay.
    const std::vector<std::pair<const char*, const char*>> bad = {
        {"{ broken", "not valid JSON"},
        {"[1]", "must be a JSON object"},
        {R"({"remoteConfig": {"url": "ftp://x/y"}})", "remoteConfig.url"},
        {R"({"analytics": {"url": "file:///etc/passwd"}})", "analytics.url"},
        {R"({"analytics": "http://x"})", "\"analytics\" must be an object"},
        {R"({"remoteConfig": {"url": "http://x", "timeoutSeconds": -1}})", "remoteConfig.timeoutSeconds"},
        {R"({"analyticsBatchSize": 0})", "analyticsBatchSize"},
        {R"({"notificationServer": {"prefix_server": "javascript:x"}})", "prefix_server"},
        {R"({"messaging": {"url": 5}})", "messaging.url"},
    };
    for (const auto& [text, why] : bad) {
        // A fresh string for each row, so a message left by the previous row cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(ServiceSettings::Parse(text, error)) << text;
        EXPECT_NE(error.find(why), std::string::npos) << text << " -> " << error;
    }
}

TEST(ServiceSettings, LoadingFallsBackToOfflineWithOneClearLine) {
    // The process id in the name keeps test processes running side by side out of each other's
    // files.
    const auto dir = std::filesystem::temp_directory_path() / ("zen-services-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string message;

    ServiceSettings s = ServiceSettings::Load(dir / "missing.json", message);
    EXPECT_FALSE(s.Online());
    EXPECT_NE(message.find("not found; playing offline"), std::string::npos) << message;

    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before Load reads it.
    std::ofstream(dir / "bad.json") << R"({"analytics": {"url": "nope"}})";
    s = ServiceSettings::Load(dir / "bad.json", message);
    EXPECT_FALSE(s.Online());
    EXPECT_NE(message.find("analytics.url"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos);

    std::ofstream(dir / "good.json") << R"({"analytics": {"url": "http://127.0.0.1:1/e"}})";
    // The message still holds the analytics.url failure here, so finding it empty afterwards shows
    // that a good load clears it.
    s = ServiceSettings::Load(dir / "good.json", message);
    EXPECT_TRUE(s.Online());
    EXPECT_TRUE(message.empty());

    // The default file: XDG_CONFIG_HOME/zentaro/services.json; its absence is not worth a word.
    ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    EXPECT_EQ(ServiceSettings::DefaultFile(), dir / "zentaro" / "services.json");
    // An empty path selects the default file. It was not created under this directory, and unlike
    // the named missing.json its absence leaves the message empty.
    s = ServiceSettings::Load({}, message);
    EXPECT_FALSE(s.Online());
    EXPECT_TRUE(message.empty());
    ::unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(dir);
}
