/*
 * Turns the JSON text of the notification entry into a NotificationData, or into an error message
 * that says why it could not.
 */
#include "services/NotificationData.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

std::optional<NotificationData> NotificationData::Parse(std::string_view text, std::string& error) {
    nlohmann::json doc;
    if (!engine::ParseJson(text, "", doc, error)) return std::nullopt;
    if (!doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    NotificationData data;
    // Each JSON name is paired with a pointer to its member, so one loop applies the same checks
    // to all three. Other names in the object are ignored.
    for (auto [name, field] : {std::pair{"prefix_server", &NotificationData::prefix_server},
                               std::pair{"suffix_server", &NotificationData::suffix_server},
                               std::pair{"api_key", &NotificationData::api_key}}) {
        auto it = doc.find(name);
        // A null value counts as missing.
        if (it == doc.end() || it->is_null()) continue;
        if (!it->is_string()) {
            error = std::string("\"") + name + "\" is not text";
            return std::nullopt;
        }
        data.*field = it->get<std::string>();
    }
    return data;
}
