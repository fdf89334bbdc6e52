#pragma once
// ServiceSettings: where the online services live and the keys this install uses for them.
//
// They come from a JSON file: `--services FILE`, else "$XDG_CONFIG_HOME/zentaro/services.json"
// (or "~/.config/zentaro/services.json"). Without a file, with an empty one, or with a bad one the
// game is offline: no endpoint is set, nothing is sent anywhere, and every service behaves as it
// does without a network (a bad file is reported in one clear line first).
//
//   {
//     "remoteConfig":  {"url": "https://…/config", "key": "…", "timeoutSeconds": 10},
//     "analytics":     {"url": "https://…/events", "key": "…"},
//     "errorReports":  {"url": "https://…/reports", "key": "…"},   // default: the analytics endpoint
//     "messaging":     {"url": "https://…/topics", "key": "…"},    // topic subscriptions (optional)
//     "notificationServer": {"prefix_server": "https://…", "suffix_server": "/register", "api_key": "…"},
//     "minimumFetchIntervalSeconds": 0,
//     "registrationTimeoutSeconds": 5,
//     "analyticsBatchSize": 20, "analyticsFlushSeconds": 10, "analyticsQueueLimit": 200
//   }
//
// Every member is optional. An endpoint's "key" is sent in its "api-key" header and never logged.
// "notificationServer" is the in-game default of the remote "notification_key" data (the remote
// value, when one arrives, wins). Unknown members are ignored, so other services can add theirs.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace services {

struct ServiceEndpoint {
    std::string url;  ///< http:// or https://; empty: not configured
    std::string key;  ///< sent as the "api-key" header when not empty
    std::chrono::milliseconds connectTimeout{5000};  ///< > 0
    std::chrono::milliseconds timeout{10000};        ///< whole exchange, > 0
    bool configured() const { return !url.empty(); }
};

struct ServiceSettings {
    ServiceEndpoint remoteConfig;
    ServiceEndpoint analytics;
    ServiceEndpoint errorReports;
    ServiceEndpoint messaging;
    // Default notification-server data (the fields of the remote "notification_key" JSON).
    std::string notificationPrefix;
    std::string notificationSuffix;
    std::string notificationApiKey;

    double minimumFetchIntervalSeconds = 0;  ///< a successful fetch younger than this is reused; >= 0
    double registrationTimeoutSeconds = 5;   ///< token registration post, > 0
    int analyticsBatchSize = 20;             ///< events per post, 1..500
    double analyticsFlushSeconds = 10;       ///< longest wait before queued events are sent, > 0
    int analyticsQueueLimit = 200;           ///< stored events kept at most (oldest go first), 1..10000

    std::string source;  ///< the file they came from ("" when built in)

    // True when any endpoint is set (otherwise nothing will ever be sent).
    bool Online() const;
    // The notificationServer defaults as "notification_key" JSON, or "" when none are set.
    std::string NotificationDataJson() const;

    // Parses a settings document; on failure returns nothing and says why in `error`.
    static std::optional<ServiceSettings> Parse(std::string_view text, std::string& error);
    // The settings to start with. `file` empty: the default file, if it exists (none is fine).
    // A given file that is missing, or any file that is not a regular file, is larger than
    // kMaxFileBytes, cannot be read or parsed, gives offline
    // settings and a one-line `message` (empty when all went well).
    static ServiceSettings Load(const std::filesystem::path& file, std::string& message);
    // The text of the settings file (`file`, or the default one when empty) under the same
    // checks as Load, for other readers of the same file; `path` is the file looked at. Nothing,
    // with `message` saying why (empty when there is simply no default file), when it is not read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file, std::filesystem::path& path,
                                               std::string& message);
    // Largest settings file read (a real one is well under a kilobyte).
    static constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u;
    static std::filesystem::path DefaultFile();
};

}  // namespace services
