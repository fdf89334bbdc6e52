/*
 * Turns a JSON settings file into a checked settings object, falling back to the built-in offline
 * defaults when that fails. Load joins the two halves: ReadFile finds the file and checks it
 * before reading, and Parse fills a fresh object from the text. The small readers leave their
 * output alone when a member is absent, so the struct's defaults survive. The first bad value ends
 * the parse with its reason in error, which Load wraps into the message for its caller.
 */
#include "services/ServiceSettings.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

namespace services {

namespace {

using nlohmann::json;

// Reads an optional number member within [lo, hi]; false (with the reason) when it is not one.
bool ReadNumber(const json& doc, const std::string& where, const char* name, double lo, double hi, double& out,
                std::string& error) {
    // An absent member is a success that leaves out untouched, so the caller must put the default
    // there first.
    auto it = doc.find(name);
    if (it == doc.end()) return true;
    // Comparisons with NaN are false, so the range tests alone would let it through. An explicit
    // null fails here, whereas ReadString takes it as absent.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < lo || it->get<double>() > hi) {
        error = fmt::format("\"{}{}\" must be a number from {} to {}", where, name, lo, hi);
        return false;
    }
    out = it->get<double>();
    return true;
}

// Absent and null both keep what out holds. Anything else that is not text fails with the full
// member name, built from where and name: "analytics." and "key" give "analytics.key".
bool ReadString(const json& doc, const std::string& where, const char* name, std::string& out, std::string& error) {
    auto it = doc.find(name);
    if (it == doc.end() || it->is_null()) return true;
    if (!it->is_string()) {
        error = fmt::format("\"{}{}\" must be text", where, name);
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool IsHttpUrl(const std::string& url) {
    const bool scheme = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    const std::size_t hostStart = url.find("://") + 3;
    return scheme && url.size() > hostStart && url[hostStart] != '/' &&
           url.find_first_of(" \t\r\n") == std::string::npos;
}

// An object without a url is accepted and leaves the endpoint not configured; its other members
// are still checked, so a bad timeout there fails the whole document.
bool ReadEndpoint(const json& doc, const char* name, ServiceEndpoint& out, std::string& error) {
    auto it = doc.find(name);
    if (it == doc.end() || it->is_null()) return true;
    if (!it->is_object()) {
        error = fmt::format("\"{}\" must be an object with a \"url\"", name);
        return false;
    }
    const std::string where = std::string(name) + ".";
    if (!ReadString(*it, where, "url", out.url, error) || !ReadString(*it, where, "key", out.key, error)) return false;
    if (!out.url.empty() && !IsHttpUrl(out.url)) {
        error = fmt::format("\"{}url\" must be an http:// or https:// address", where);
        return false;
    }
    // The defaults are turned into seconds first, so an absent member converts back to the same
    // value: 10000 ms becomes 10 and then 10000 again. The lower bound of 0.05 s gives 50 ms,
    // which keeps both timeouts above zero.
    double timeout = static_cast<double>(out.timeout.count()) / 1000.0;
    double connect = static_cast<double>(out.connectTimeout.count()) / 1000.0;
    if (!ReadNumber(*it, where, "timeoutSeconds", 0.05, 600, timeout, error) ||
        !ReadNumber(*it, where, "connectTimeoutSeconds", 0.05, 600, connect, error))
        return false;
    out.timeout = std::chrono::milliseconds(static_cast<long long>(std::llround(timeout * 1000)));
    out.connectTimeout = std::chrono::milliseconds(static_cast<long long>(std::llround(connect * 1000)));
    return true;
}

}  // namespace

// A notification api key on its own does not count as online, though it is enough for
// NotificationDataJson to return text.
bool ServiceSettings::Online() const {
    return remoteConfig.configured() || analytics.configured() || errorReports.configured() ||
           messaging.configured() || !notificationPrefix.empty() || !notificationSuffix.empty();
}

std::string ServiceSettings::NotificationDataJson() const {
    if (notificationPrefix.empty() && notificationSuffix.empty() && notificationApiKey.empty()) return {};
    // The ordered type writes the members in the order they are set here; the plain json type
    // would sort them by name. Parts that are not set appear as empty strings.
    nlohmann::ordered_json j;
    j["prefix_server"] = notificationPrefix;
    j["suffix_server"] = notificationSuffix;
    j["api_key"] = notificationApiKey;
    return j.dump();
}

std::optional<ServiceSettings> ServiceSettings::Parse(std::string_view text, std::string& error) {
    json doc;
    if (!engine::ParseJson(text, "", doc, error)) return std::nullopt;
    if (!doc.is_object()) {
        error = "the settings must be a JSON object";
        return std::nullopt;
    }
    // Filled locally and returned only at the end, so a failure part way through gives the caller
    // nothing rather than half-read settings.
    ServiceSettings s;
    if (!ReadEndpoint(doc, "remoteConfig", s.remoteConfig, error) || !ReadEndpoint(doc, "analytics", s.analytics, error) ||
        !ReadEndpoint(doc, "errorReports", s.errorReports, error) || !ReadEndpoint(doc, "messaging", s.messaging, error))
        return std::nullopt;
    if (auto it = doc.find("notificationServer"); it != doc.end() && !it->is_null()) {
        if (!it->is_object()) {
            error = "\"notificationServer\" must be an object";
            return std::nullopt;
        }
        const std::string where = "notificationServer.";
        if (!ReadString(*it, where, "prefix_server", s.notificationPrefix, error) ||
            !ReadString(*it, where, "suffix_server", s.notificationSuffix, error) ||
            !ReadString(*it, where, "api_key", s.notificationApiKey, error))
            return std::nullopt;
        // The two parts are tested as the one address they form, so a blank in the suffix fails as
        // well. Without a prefix the test is skipped.
        if (!s.notificationPrefix.empty() && !IsHttpUrl(s.notificationPrefix + s.notificationSuffix)) {
            error = "\"notificationServer.prefix_server\" must start an http:// or https:// address";
            return std::nullopt;
        }
    }
    // ReadNumber writes doubles, so the two whole-number settings pass through locals that start
    // at their defaults.
    double batch = s.analyticsBatchSize, limit = s.analyticsQueueLimit;
    if (!ReadNumber(doc, "", "minimumFetchIntervalSeconds", 0, 7 * 86400.0, s.minimumFetchIntervalSeconds, error) ||
        !ReadNumber(doc, "", "registrationTimeoutSeconds", 0.05, 600, s.registrationTimeoutSeconds, error) ||
        !ReadNumber(doc, "", "analyticsBatchSize", 1, 500, batch, error) ||
        !ReadNumber(doc, "", "analyticsFlushSeconds", 0.01, 86400, s.analyticsFlushSeconds, error) ||
        !ReadNumber(doc, "", "analyticsQueueLimit", 1, 10000, limit, error))
        return std::nullopt;
    // The cast cuts off a fraction: 20.9 gives 20. The ranges checked above keep the result at 1
    // or more and well within an int.
    s.analyticsBatchSize = static_cast<int>(batch);
    s.analyticsQueueLimit = static_cast<int>(limit);
    // Error reports go with the analytics unless they have an address of their own.
    if (!s.errorReports.configured()) s.errorReports = s.analytics;
    return s;
}

std::optional<std::string> ServiceSettings::ReadFile(const std::filesystem::path& file, std::filesystem::path& path,
                                                     std::string& message) {
    message.clear();
    const bool given = !file.empty();
    path = given ? file : DefaultFile();
    // The overloads taking an error_code report failure through it instead of throwing; a path
    // whose state cannot be queried then counts as not found.
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) {
        if (given) message = fmt::format("service settings '{}' not found; playing offline", path.string());
        return std::nullopt;
    }
    // Only a regular file of a sensible size is read: `--services /dev/zero` or a huge file would
    // otherwise be read until memory runs out.
    if (!std::filesystem::is_regular_file(path, ec)) {
        message = fmt::format("service settings '{}' are not a file; playing offline", path.string());
        return std::nullopt;
    }
    // A failed size query lands here too and gets the same message. A file of exactly 65536 bytes
    // is still accepted.
    if (const auto bytes = std::filesystem::file_size(path, ec); ec || bytes > kMaxFileBytes) {
        message = fmt::format("service settings '{}' are larger than {} KiB; playing offline", path.string(),
                              kMaxFileBytes / 1024);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // Inserting a stream buffer that yields no characters sets failbit, so an empty file also ends
    // here and is reported as one that cannot be read.
    if (!in || !(text << in.rdbuf())) {
        message = fmt::format("service settings '{}' cannot be read; playing offline", path.string());
        return std::nullopt;
    }
    return text.str();
}

ServiceSettings ServiceSettings::Load(const std::filesystem::path& file, std::string& message) {
    std::filesystem::path path;
    // ReadFile reports the path it settled on, so the messages and source below name the real file
    // even when the caller gave none.
    const std::optional<std::string> text = ReadFile(file, path, message);
    if (!text) return {};
    std::string error;
    std::optional<ServiceSettings> parsed = Parse(*text, error);
    if (!parsed) {
        message = fmt::format("service settings '{}' are not usable ({}); playing offline", path.string(), error);
        return {};
    }
    // Parse leaves source empty because it knows nothing of files; it is set here after a
    // successful parse.
    parsed->source = path.string();
    return *parsed;
}

// Each variable is tested for null before its first character is read. A relative or empty
// XDG_CONFIG_HOME falls through to HOME, and with neither usable the empty path makes ReadFile
// return nothing without a message.
std::filesystem::path ServiceSettings::DefaultFile() {
    // XDG: a relative XDG_CONFIG_HOME is invalid and ignored.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "zentaro" / "services.json";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "zentaro" / "services.json";
    return {};
}

}  // namespace services
