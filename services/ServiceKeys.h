#pragma once
// Preference-store keys of the service clients themselves: what a platform SDK would keep in its
// own storage (the last fetched remote configuration, the messaging token, the install's random
// ids, the queued reports). The game's own keys are in shell/save/SaveKeys.h. All start with
// "zen_services_", so they never meet a game key.

#include <string_view>

namespace services::ServiceKeys {

// Remote configuration: the last fetched and the active entries (JSON objects of strings), the
// server's ETag of the fetched document and the time of the last successful fetch (epoch ms).
inline constexpr std::string_view RemoteFetched = "zen_services_remote_fetched";
inline constexpr std::string_view RemoteActive = "zen_services_remote_active";
inline constexpr std::string_view RemoteEtag = "zen_services_remote_etag";
inline constexpr std::string_view RemoteFetchTime = "zen_services_remote_fetch_time";

// Messaging: this install's random token, and its random install id (the registration's
// userIdentifier; never a hardware or machine id).
inline constexpr std::string_view MessagingToken = "zen_services_messaging_token";
inline constexpr std::string_view InstallId = "zen_services_install_id";

// Analytics: this install's random analytics id, and the queued events and error reports
// (JSON arrays, bounded).
inline constexpr std::string_view AnalyticsInstanceId = "zen_services_analytics_id";
inline constexpr std::string_view AnalyticsQueue = "zen_services_analytics_queue";
inline constexpr std::string_view ReportQueue = "zen_services_report_queue";
// 1 once the automatic "first_open" event was recorded.
inline constexpr std::string_view FirstOpen = "zen_services_first_open";

}  // namespace services::ServiceKeys
