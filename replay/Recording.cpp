/*
 * Keeps the actions of a drive and moves them to and from a replay file. A Recorder collects
 * actions up to fixed limits; a Recording is written by ToText and Save and read by Load and
 * Parse. Parse refuses a file at the first rule it breaks and gives the reason in error. Writing
 * and reading share Body and Check, so both sides compute the check over the same form of the
 * data.
 */
#include "replay/Recording.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace replay {
namespace {

using nlohmann::ordered_json;

// Everything but the check, in the file's order.
ordered_json Body(const Recording& r) {
    // ordered_json keeps members in the order they are added, so equal recordings give equal text.
    // The check is taken over that text: renaming, adding or reordering a member here makes
    // existing files fail it, which calls for a new format version.
    ordered_json settings = ordered_json::object();
    for (const auto& [name, value] : r.settings) settings[name] = value;
    ordered_json actions = ordered_json::array();
    for (const Action& a : r.actions) actions.push_back({{"t", a.t}, {"action", a.action}, {"value", a.value}});
    return {{"format", kFormatName}, {"version", r.version}, {"game", r.game},   {"state", r.state},
            {"level", r.level},      {"levelKey", r.levelKey}, {"vehicle", r.vehicle}, {"seed", r.seed},
            {"seconds", r.seconds},  {"settings", settings},   {"actions", actions}};
}

// FNV-1a, 64 bits, as 16 hex digits.
std::string Check(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    // The bytes are taken as unsigned: a negative char would be sign-extended and flip the upper
    // bits of h too, giving another result on platforms where char is signed.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // 16 digits and the closing zero. The format pads with leading zeros, so the length is the
    // same for every hash.
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

// On failure out is left as it was and error names the member, so callers can chain calls with ||
// and stop at the first bad one.
bool Text(const ordered_json& j, const char* key, std::string& out, std::string& error) {
    if (!j.contains(key) || !j[key].is_string()) {
        error = std::string("\"") + key + "\" is missing or not a text";
        return false;
    }
    out = j[key].get<std::string>();
    return true;
}

}  // namespace

std::string Recording::ToText() const {
    ordered_json body = Body(*this);
    // Taken from the compact dump before "check" is added, since the check cannot cover itself.
    // The file itself is indented, which does not matter because Parse builds the compact form
    // again.
    const std::string check = Check(body.dump());
    body["check"] = check;
    return body.dump(1) + "\n";
}

std::optional<Recording> Recording::Parse(const std::string& text, std::string& error) {
    // With false as the last argument bad JSON gives a discarded value instead of an exception.
    const ordered_json j = ordered_json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "it is not readable JSON (cut short or damaged?)";
        return std::nullopt;
    }
    if (!j.is_object() || !j.contains("format") || j["format"] != kFormatName) {
        error = std::string("it is not a replay (no \"format\": \"") + kFormatName + "\")";
        return std::nullopt;
    }
    if (!j.contains("version") || !j["version"].is_number_integer()) {
        error = "\"version\" is missing or not a whole number";
        return std::nullopt;
    }
    Recording r;
    r.version = j["version"].get<int>();
    // Tested before the remaining members, so a replay of another version is refused for its
    // version and not for a member that this version happens to need.
    if (r.version != kFormatVersion) {
        error = "it is a replay of format version " + std::to_string(r.version) + "; this game plays version " +
                std::to_string(kFormatVersion) + " (record the drive again with this game)";
        return std::nullopt;
    }
    if (!Text(j, "game", r.game, error) || !Text(j, "state", r.state, error) || !Text(j, "level", r.level, error) ||
        !Text(j, "levelKey", r.levelKey, error) || !Text(j, "vehicle", r.vehicle, error))
        return std::nullopt;
    if (r.state.empty() || r.level.empty()) {
        error = "\"state\" and \"level\" must name the level that was driven";
        return std::nullopt;
    }
    // The parser stores whole numbers from 0 up as unsigned, so -1 and 1.5 fail the type test. The
    // range is tested in 64 bits before the cast: 4294967295 passes, while 4294967296 would
    // otherwise turn into 0.
    if (!j.contains("seed") || !j["seed"].is_number_unsigned() || j["seed"].get<std::uint64_t>() > 0xffffffffull) {
        error = "\"seed\" must be a whole number from 0 to 4294967295";
        return std::nullopt;
    }
    r.seed = static_cast<std::uint32_t>(j["seed"].get<std::uint64_t>());
    if (!j.contains("seconds") || !j["seconds"].is_number() || !(j["seconds"].get<double>() > 0) ||
        j["seconds"].get<double>() > 24 * 3600) {
        error = "\"seconds\" must be the run's limit in seconds, above 0 and at most 86400";
        return std::nullopt;
    }
    r.seconds = j["seconds"].get<double>();
    if (!j.contains("settings") || !j["settings"].is_object()) {
        error = "\"settings\" is missing or not an object";
        return std::nullopt;
    }
    for (const auto& [name, value] : j["settings"].items()) {
        if (!value.is_string()) {
            error = "setting \"" + name + "\" is not a text";
            return std::nullopt;
        }
        r.settings[name] = value.get<std::string>();
    }
    if (!j.contains("actions") || !j["actions"].is_array()) {
        error = "\"actions\" is missing or not a list";
        return std::nullopt;
    }
    // Tested before the loop, so a list that is too long is refused without copying its actions.
    if (j["actions"].size() > kMaxActions) {
        error = "it holds " + std::to_string(j["actions"].size()) + " actions, more than a recording keeps (" +
                std::to_string(kMaxActions) + ")";
        return std::nullopt;
    }
    // Starting at 0 also rules out a negative first time. Equal times are allowed: 1.5, 1.5, 2.0
    // passes, while 2.0, 1.5 is refused at action 1.
    double last = 0.0;
    for (std::size_t i = 0; i < j["actions"].size(); ++i) {
        const ordered_json& e = j["actions"][i];
        const std::string where = "action " + std::to_string(i) + ": ";
        if (!e.is_object() || !e.contains("t") || !e["t"].is_number() || !e.contains("action") ||
            !e["action"].is_string() || !e.contains("value") || !e["value"].is_number()) {
            error = where + "it needs \"t\" (s), \"action\" (a name) and \"value\" (a number)";
            return std::nullopt;
        }
        Action a{e["t"].get<double>(), e["action"].get<std::string>(), e["value"].get<double>()};
        if (!std::isfinite(a.t) || a.t < last || a.t > kMaxMinutes * 60.0 || !std::isfinite(a.value)) {
            error = where + "\"t\" must be a time in seconds, not before the one before it and within " +
                    std::to_string(static_cast<int>(kMaxMinutes)) + " minutes, and \"value\" a finite number";
            return std::nullopt;
        }
        last = a.t;
        r.actions.push_back(std::move(a));
    }
    std::string stored;
    if (!Text(j, "check", stored, error)) return std::nullopt;
    // The check is computed from the values just read, not from the file's text, so spacing and
    // the order of members in the file have no effect, but a changed value does. This works
    // because numbers are dumped in a form that reads back as the same double.
    if (stored != Check(Body(r).dump())) {
        error = "its check does not match its contents: the file was changed after it was recorded";
        return std::nullopt;
    }
    return r;
}

std::optional<Recording> Recording::Load(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "replay '" + file + "' cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto r = Parse(text.str(), error);
    // Puts the file's name in front of the reason that Parse gave.
    if (!r) error = "replay '" + file + "' is refused: " + error;
    return r;
}

bool Recording::Save(const std::string& file, std::string& error) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << ToText();
    // Closed before the test because buffered text may only reach the disk here. A failed open,
    // write or close each leaves the stream in a failed state, so the one test below covers all
    // three.
    out.close();
    if (!out) {
        error = "the replay cannot be written to '" + file + "'";
        return false;
    }
    return true;
}

std::string Recording::ActionsJson() const {
    // A bare list for the level run, without the header members or the check. A MirrorView value
    // of 3.0 comes out as 3, while other actions keep 3.0.
    nlohmann::json actions = nlohmann::json::array();
    for (const Action& a : this->actions) {
        nlohmann::json e = {{"t", a.t}, {"action", a.action}, {"value", a.value}};
        // The level run reads a mirror view's id as a whole number.
        if (a.action == "MirrorView") e["value"] = static_cast<long long>(std::llround(a.value));
        actions.push_back(std::move(e));
    }
    return actions.dump();
}

std::string Recording::VersionMismatch(const std::string& gameVersion) const {
    // The versions must be equal as text; an empty result means the replay may be played.
    if (game == gameVersion) return {};
    return "this replay was recorded by Zentaro " + game + " and this is Zentaro " + gameVersion +
           ": the drive may not end the same way, so it is not played (record it again with this version)";
}

// Room for the largest recording is taken once, so Add does not have to reallocate during a drive.
Recorder::Recorder() { actions_.reserve(kMaxActions); }

// The limits match those in Parse: an action at exactly kMaxMinutes is kept, a later one is not.
// The first action over a limit ends the recording until Clear, so the log line appears once and
// the list has no gap followed by more actions. Times are stored as given; the caller must pass
// finite ones that start at 0 or later and do not go back, or Parse will refuse the saved file.
void Recorder::Add(double t, const std::string& action, double value) {
    if (stopped_) return;
    if (t > kMaxMinutes * 60.0 || actions_.size() >= kMaxActions) {
        stopped_ = true;
        engine::Log::Info("Replay: the recording stops at {:.1f} s ({} actions): a recording keeps at most {} minutes",
                          t, actions_.size(), kMaxMinutes);
        return;
    }
    actions_.push_back(Action{t, action, value});
}

void Recorder::Clear() {
    // Clearing a vector keeps its capacity, so the room reserved by the constructor serves the
    // next drive too.
    actions_.clear();
    stopped_ = false;
}

}  // namespace replay
