#include "services/RedactSecrets.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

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
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !Redact(j)) return std::string(text);
    return j.dump();
}

}  // namespace services
