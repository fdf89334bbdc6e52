/*
 * Sorts remote text into boolean, integer or plain text by trying the strictest reading first, and
 * turns the result back into text.
 */
#include "services/RemoteData.h"

#include <cctype>
#include <charconv>

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}
// Only a is lowered, so b must already be lower case.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}
}  // namespace

RemoteValue RemoteValue::Parse(std::string_view text) {
    const std::string_view t = Trim(text);
    if (EqualsNoCase(t, "true")) return {true};
    if (EqualsNoCase(t, "false")) return {false};
    std::string_view digits = t;
    // from_chars accepts a minus but no plus, so one plus is dropped; "++5" stays text.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);  // "+5" is a number too
    std::int64_t n = 0;
    if (!digits.empty() && digits.front() != '+') {
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // The number must use up all the characters: "12abc" stops early and "9223372036854775808"
        // overflows, so both stay text.
        if (ec == std::errc() && end == digits.data() + digits.size()) return {n};
    }
    // Keeps the untrimmed input, so blanks around plain text survive.
    return {std::string(text)};
}

std::string RemoteValue::Text() const {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    if (const std::int64_t* n = std::get_if<std::int64_t>(&value)) return std::to_string(*n);
    return std::get<std::string>(value);
}

const char* RemoteValue::KindName() const {
    if (std::holds_alternative<bool>(value)) return "Boolean";
    if (std::holds_alternative<std::int64_t>(value)) return "Long";
    return "String";
}
