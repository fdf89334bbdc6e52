#include "services/RedactSecrets.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

namespace services {

namespace {
bool SecretName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"key", "token", "secret", "password"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

bool Redact(nlohmann::ordered_json& j) {
    bool changed = false;
    if (j.is_object()) {
        for (auto& [k, v] : j.items()) {
            if (v.is_string() && SecretName(k) && !v.get<std::string>().empty()) {
                v = "(hidden)";
                changed = true;
            } else {
                changed |= Redact(v);
            }
        }
    } else if (j.is_array()) {
        for (auto& v : j) changed |= Redact(v);
    }
    return changed;
}
}  // namespace

std::string RedactSecrets(std::string_view text) {
    if (text.find('{') == std::string_view::npos) return std::string(text);
    // Text that is no JSON at all is shown as it is. JSON is read through the game's reader, whose
    // depth limit keeps the recursive walk and the dump below safe; a document too deep for it
    // cannot be checked for secrets, so none of it is shown.
    if (!nlohmann::ordered_json::accept(text.begin(), text.end())) return std::string(text);
    nlohmann::ordered_json j;
    std::string error;
    if (!engine::ParseJson(text, "", j, error)) return "(not shown: " + error + ")";
    if (!Redact(j)) return std::string(text);
    return j.dump();
}

}  // namespace services
