/*
 * Turns raw reply header lines into name and value pairs, looks headers up, and builds the short
 * texts used for logs and the bodies used for forms. AddHeaderLine lowers each name as it stores
 * it, while Header compares without regard to case, so a lookup works with either spelling.
 */
#include "engine/net/HttpRequest.h"

#include "engine/core/Reflection.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace engine::net {

namespace {
bool EqualsNoCase(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

const char* ToString(HttpError e) {
    switch (e) {
        case HttpError::None: return "none";
        case HttpError::BadUrl: return "bad address";
        case HttpError::Connect: return "connection failed";
        case HttpError::Timeout: return "timed out";
        case HttpError::TooLarge: return "reply too large";
        case HttpError::Tls: return "TLS failure";
        case HttpError::Network: return "network error";
        case HttpError::Shutdown: return "stopped";
    }
    // Reached only by a value outside the enum.
    return "unknown";
}

std::string HttpResponse::Header(std::string_view name) const {
    for (const HttpHeader& h : headers)
        if (EqualsNoCase(h.name, name)) return h.value;
    // A missing header and one with an empty value look the same to the caller.
    return {};
}

std::string HttpResponse::Describe() const {
    if (Arrived()) return fmt::format("HTTP {}", status);
    if (errorText.empty()) return ToString(error);
    return fmt::format("{} ({})", ToString(error), errorText);
}

void AddHeaderLine(std::vector<HttpHeader>& headers, std::string_view line) {
    if (line.rfind("HTTP/", 0) == 0) {
        headers.clear();
        return;
    }
    // Splits at the first colon, so a value such as 10:15:00 keeps its own colons.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;
    HttpHeader h;
    for (char c : line.substr(0, colon)) h.name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string_view v = line.substr(colon + 1);
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
    while (!v.empty() && (v.back() == '\r' || v.back() == '\n' || v.back() == ' ')) v.remove_suffix(1);
    h.value = std::string(v);
    headers.push_back(std::move(h));
}

std::string HostOf(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return "(no address)";
    std::size_t end = url.find_first_of("/?#", scheme + 3);
    std::string_view authority = url.substr(0, end);
    // Credentials in the authority ("user:pass@host") never reach a log.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos && at > scheme)
        return std::string(url.substr(0, scheme + 3)) + std::string(authority.substr(at + 1));
    return std::string(authority);
}

std::string FormUrlEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    const auto encode = [&out](std::string_view text) {
        for (unsigned char c : text) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
                out += static_cast<char>(c);
            } else if (c == ' ') {
                out += '+';
            } else {
                // The two halves of the byte index kHex: '/' is 0x2F and gives "%2F". Text is
                // walked as unsigned char, so bytes from 0x80 up stay within the table.
                out += '%';
                out += kHex[c >> 4];
                out += kHex[c & 0xf];
            }
        }
    };
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += '&';
        encode(fields[i].first);
        out += '=';
        encode(fields[i].second);
    }
    return out;
}

}  // namespace engine::net
