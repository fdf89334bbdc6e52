#pragma once
// NotificationData: where the notification server is and its access key, as the remote entry
// "notification_key" gives them (JSON with exactly these member names).
// NotificationType_Enum: the two push topics; a topic's name is the enumerator's name.

#include <optional>
#include <string>
#include <string_view>

enum class NotificationType_Enum { alert = 0, offer = 1 };

inline const char* TopicName(NotificationType_Enum type) {
    return type == NotificationType_Enum::alert ? "alert" : "offer";
}

struct NotificationData {
    std::string prefix_server;
    std::string suffix_server;
    std::string api_key;  ///< sent as the "api-key" header; never logged

    std::string Address() const { return prefix_server + suffix_server; }

    // Reads the JSON text; nothing (with the reason) when it is not an object of those members.
    // Missing members stay empty.
    static std::optional<NotificationData> Parse(std::string_view text, std::string& error);
};
