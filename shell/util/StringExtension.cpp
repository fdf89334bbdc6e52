/*
 * Builds small pieces of text for rich-text markup, links and captions. Each function copies its
 * input into a new string and returns that, so they share no state and can be called in any order.
 * Bytes that need no change pass through untouched, which keeps UTF-8 text whole.
 */
#include "shell/util/StringExtension.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace {

// Percent-encodes the characters that would end or split a query value.
std::string EncodeQueryPart(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // '%' is deliberately not in this set: "a b%20c" becomes "a%20b%20c", without encoding the
        // existing escape twice.
        const bool structural = c == '&' || c == '=' || c == '?' || c == '#' || c == '+' || c == ' ';
        if (structural || c < 0x20 || c == 0x7F) {
            out += fmt::format("%{:02X}", static_cast<unsigned>(c));
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace

std::string StringExtension::ColorIt(std::string_view text, ColorType color) {
    std::string name = ColorTypeName(color);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "<color=" + name + "> " + std::string(text) + " </color>";
}

std::string StringExtension::AddUrlParam(std::string_view url, std::string_view field,
                                         const std::vector<std::string>& values) {
    std::string out(url);
    const std::string key = EncodeQueryPart(field);
    // Only the first pair may need '?'; after it the loop switches to '&'.
    char separator = out.find('?') == std::string::npos ? '?' : '&';
    for (const auto& value : values) {
        out += separator;
        out += key;
        out += '=';
        out += EncodeQueryPart(value);
        separator = '&';
    }
    return out;
}

std::string StringExtension::FirstLetterToUpper(std::string_view text) {
    std::string out(text);
    if (!out.empty()) {
        const auto c = static_cast<unsigned char>(out[0]);
        // Bytes from 0x80 up belong to a multi-byte UTF-8 character, and changing one alone would
        // corrupt it.
        if (c < 0x80) out[0] = static_cast<char>(std::toupper(c));
    }
    return out;
}
