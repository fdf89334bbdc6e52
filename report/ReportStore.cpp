/*
 * Converts a DriveReport to JSON text and back, and keeps one such record per level in
 * PlayerPrefs. The two directions treat the limits differently: EncodeReport shortens what is too
 * long, while DecodeReport refuses a record that exceeds them, so lowering a limit can make
 * records already stored unreadable. The reading helpers report trouble by throwing Bad, which
 * DecodeReport turns into its error text. StoreLastReport and LoadLastReport join this conversion
 * to the preference store.
 */
#include "report/ReportStore.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace report {

namespace {

// DecodeReport accepts this number alone, so raising it makes the records already stored
// unreadable.
constexpr int kVersion = 1;
using nlohmann::json;

std::string Cut(const std::string& s) { return s.size() <= kMaxText ? s : s.substr(0, kMaxText); }
// Rounding as a double keeps the text short: 1.1f is really about 1.10000002 and comes out as 1.1;
// 2.347 becomes 2.35.
double Cm(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }
json Point(glm::vec2 p) { return json::array({Cm(p.x), Cm(p.y)}); }

// Keeps the start of the list: of 1300 path points with a limit of 1200, the last 100 are lost.
json Points(const std::vector<glm::vec2>& pts, std::size_t limit) {
    json out = json::array();
    for (std::size_t i = 0; i < pts.size() && i < limit; ++i) out.push_back(Point(pts[i]));
    return out;
}

// Reading: every check throws a message, caught once in DecodeReport.
struct Bad {
    std::string why;
};

// Returns a reference into `o`, so `o` must outlive it. Asking for number_float accepts any
// number, so 12 serves as well as 12.0; other types must match exactly.
const json& Member(const json& o, const char* key, json::value_t type) {
    const auto it = o.find(key);
    const bool ok = it != o.end() && (it->type() == type || (type == json::value_t::number_float && it->is_number()));
    if (!ok) throw Bad{std::string("\"") + key + "\" is missing or of the wrong type"};
    return *it;
}

std::string Text(const json& o, const char* key) {
    const std::string s = Member(o, key, json::value_t::string).get<std::string>();
    if (s.size() > kMaxText) throw Bad{std::string("\"") + key + "\" is too long"};
    return s;
}

glm::vec2 ReadPoint(const json& p) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) throw Bad{"a point is not [x, z]"};
    const glm::vec2 v(p[0].get<float>(), p[1].get<float>());
    // The finite test is needed besides the bounds, because a NaN compares false with both of
    // them. Exactly 1,000,000 still passes on either axis.
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || std::abs(v.x) > 1e6f || std::abs(v.y) > 1e6f)
        throw Bad{"a point is out of range"};
    return v;
}

std::vector<glm::vec2> ReadPoints(const json& o, const char* key, std::size_t limit) {
    const json& list = Member(o, key, json::value_t::array);
    if (list.size() > limit) throw Bad{std::string("\"") + key + "\" has too many points"};
    std::vector<glm::vec2> out;
    out.reserve(list.size());
    for (const json& p : list) out.push_back(ReadPoint(p));
    return out;
}

const json& List(const json& o, const char* key, std::size_t limit) {
    const json& list = Member(o, key, json::value_t::array);
    if (list.size() > limit) throw Bad{std::string("\"") + key + "\" has too many entries"};
    return list;
}

}  // namespace

std::string EncodeReport(const DriveReport& r) {
    json zones = json::array();
    for (std::size_t i = 0; i < r.zones.size() && i < kMaxZones; ++i) {
        json corners = json::array();
        for (glm::vec2 c : r.zones[i].corners) corners.push_back(Point(c));
        zones.push_back({{"rule", Cut(r.zones[i].rule)}, {"corners", corners}});
    }
    json bays = json::array();
    for (std::size_t i = 0; i < r.bays.size() && i < kMaxMarks; ++i)
        bays.push_back({{"name", Cut(r.bays[i].name)}, {"at", Point(r.bays[i].at)}});
    json stretches = json::array();
    for (std::size_t i = 0; i < r.stretches.size() && i < kMaxMarks; ++i)
        stretches.push_back({{"name", Cut(r.stretches[i].name)}, {"seconds", Cm(r.stretches[i].seconds)}});
    const json j = {{"version", kVersion},
                    {"levelKey", Cut(r.levelKey)},
                    {"levelName", Cut(r.levelName)},
                    {"passed", r.passed},
                    {"failedRule", Cut(r.failedRule)},
                    {"failedAt", Point(r.failedAt)},
                    {"seconds", Cm(r.seconds)},
                    {"route", Points(r.route, kMaxRoutePoints)},
                    {"zones", zones},
                    {"path", Points(r.path, kMaxPathPoints)},
                    {"bays", bays},
                    {"stretches", stretches}};
    return j.dump();
}

std::optional<DriveReport> DecodeReport(std::string_view text, std::string& error) {
    // Checked before parsing, so an oversized text is never parsed. The limit is 98,304 bytes, and
    // a record of exactly that size is still read.
    if (text.size() > kMaxRecordBytes) {
        error = "the record is larger than " + std::to_string(kMaxRecordBytes) + " bytes";
        return std::nullopt;
    }
    // With exceptions off, broken JSON comes back as a discarded value, which the next test
    // catches.
    const json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "the record is not a JSON object";
        return std::nullopt;
    }
    try {
        // EncodeReport writes a signed int, but the parser types a non-negative whole number as
        // unsigned, so that is the type to ask for.
        if (Member(j, "version", json::value_t::number_unsigned).get<int>() != kVersion)
            throw Bad{"the record is of another version"};
        DriveReport r;
        r.levelKey = Text(j, "levelKey");
        r.levelName = Text(j, "levelName");
        r.passed = Member(j, "passed", json::value_t::boolean).get<bool>();
        r.failedRule = Text(j, "failedRule");
        r.failedAt = ReadPoint(Member(j, "failedAt", json::value_t::array));
        r.seconds = Member(j, "seconds", json::value_t::number_float).get<float>();
        if (!std::isfinite(r.seconds) || r.seconds < 0) throw Bad{"\"seconds\" is out of range"};
        r.route = ReadPoints(j, "route", kMaxRoutePoints);
        r.path = ReadPoints(j, "path", kMaxPathPoints);
        for (const json& z : List(j, "zones", kMaxZones)) {
            if (!z.is_object()) throw Bad{"a zone is not an object"};
            ReportZone zone;
            zone.rule = Text(z, "rule");
            const std::vector<glm::vec2> corners = ReadPoints(z, "corners", 4);
            // ReadPoints only caps the count at four; this also refuses fewer, so the copy fills
            // zone.corners completely.
            if (corners.size() != 4) throw Bad{"a zone does not have four corners"};
            std::copy(corners.begin(), corners.end(), zone.corners);
            r.zones.push_back(std::move(zone));
        }
        for (const json& b : List(j, "bays", kMaxMarks)) {
            if (!b.is_object()) throw Bad{"a bay is not an object"};
            r.bays.push_back({Text(b, "name"), ReadPoint(Member(b, "at", json::value_t::array))});
        }
        for (const json& s : List(j, "stretches", kMaxMarks)) {
            if (!s.is_object()) throw Bad{"a stretch is not an object"};
            const float seconds = Member(s, "seconds", json::value_t::number_float).get<float>();
            if (!std::isfinite(seconds) || seconds < 0) throw Bad{"a stretch's \"seconds\" is out of range"};
            r.stretches.push_back({Text(s, "name"), seconds});
        }
        // Reached only when the checks above have passed, so a caller never gets a partly filled
        // report.
        return r;
    } catch (const Bad& bad) {
        error = bad.why;
    } catch (const json::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

// Storing, loading and the presence test all build their key here; changing the prefix leaves
// earlier records unfound.
std::string ReportKey(std::string_view levelKey) { return "LastReport_" + std::string(levelKey); }

void StoreLastReport(const DriveReport& report) {
    // Without a level key the record would land under the bare prefix, shared by all such reports.
    if (report.levelKey.empty()) return;
    engine::PlayerPrefs::SetString(ReportKey(report.levelKey), EncodeReport(report));
}

std::optional<DriveReport> LoadLastReport(std::string_view levelKey) {
    const std::string key = ReportKey(levelKey);
    // A level with no record is a normal case and returns quietly; only a record that fails to
    // decode is logged.
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    std::string error;
    auto r = DecodeReport(engine::PlayerPrefs::GetString(key), error);
    if (!r) engine::Log::Warning("the stored report '{}' is ignored: {}", key, error);
    return r;
}

// Tests for the key alone, so it can be true where LoadLastReport returns nothing.
bool HasLastReport(std::string_view levelKey) { return engine::PlayerPrefs::HasKey(ReportKey(levelKey)); }

}  // namespace report
