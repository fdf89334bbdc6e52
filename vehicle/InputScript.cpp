/*
 * Turns a JSON list of timed driver actions into a checked script sorted by time. Load() reads the
 * file and hands it to Parse(), which validates each entry against the action table before keeping
 * it. The kind found in that table decides which values an entry may carry.
 */
#include "vehicle/InputScript.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

namespace {
struct ActionInfo {
    const char* name;
    InputScript::Kind kind;
};
// An action must have a row here to be accepted, and its kind selects the range check in Parse().
constexpr ActionInfo kActions[] = {
    {"Acceleration", InputScript::Kind::Axis},
    {"BrakeReverse", InputScript::Kind::Axis},
    {"Steer", InputScript::Kind::Axis},
    {"Pitch", InputScript::Kind::Axis},
    {"HandBrake", InputScript::Kind::Button},
    {"Boost", InputScript::Kind::Button},
    {"NextGear", InputScript::Kind::Button},
    {"PrevGear", InputScript::Kind::Button},
    {"Lights", InputScript::Kind::Button},
    {"LeftTurnSignal", InputScript::Kind::Button},
    {"RightTurnSignal", InputScript::Kind::Button},
    {"Alarm", InputScript::Kind::Button},
    {"ResetCar", InputScript::Kind::Button},
    {"RestoreCar", InputScript::Kind::Button},
    {"ChangeView", InputScript::Kind::Button},
    {"ConnectTrailer", InputScript::Kind::Button},
    {"EnterExit", InputScript::Kind::Button},
    {"SetGear", InputScript::Kind::Gear},
};
}  // namespace

bool InputScript::IsKnownAction(const std::string& name) {
    return std::any_of(std::begin(kActions), std::end(kActions),
                       [&](const ActionInfo& a) { return name == a.name; });
}

// Falls back to Axis for an unknown name, so check IsKnownAction first, as Parse() does.
InputScript::Kind InputScript::KindOf(const std::string& name) {
    for (const ActionInfo& a : kActions)
        if (name == a.name) return a.kind;
    return Kind::Axis;
}

// Stops at the first bad entry and returns nothing, so no half-read script gets out. An empty
// array is valid and gives a script of duration 0.
std::optional<InputScript> InputScript::Parse(const nlohmann::json& j, std::string& error) {
    if (!j.is_array()) {
        error = "an input script is a JSON array of {\"t\", \"action\", \"value\"} entries";
        return std::nullopt;
    }
    InputScript script;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const nlohmann::json& e = j[i];
        const std::string at = "entry " + std::to_string(i) + ": ";
        if (!e.is_object()) {
            error = at + "must be an object";
            return std::nullopt;
        }
        // The order matters: indexing a const object by a missing key is undefined, so contains()
        // comes first. A json built in code can hold NaN, which would break the ordering the sort
        // relies on.
        if (!e.contains("t") || !e["t"].is_number() || !std::isfinite(e["t"].get<double>()) ||
            e["t"].get<double>() < 0) {
            error = at + "\"t\" must be a number of seconds, 0 or more";
            return std::nullopt;
        }
        if (!e.contains("action") || !e["action"].is_string()) {
            error = at + "\"action\" must be a string";
            return std::nullopt;
        }
        Entry entry;
        entry.t = e["t"].get<double>();
        entry.action = e["action"].get<std::string>();
        if (!IsKnownAction(entry.action)) {
            error = at + "unknown action \"" + entry.action + "\"";
            return std::nullopt;
        }
        entry.kind = KindOf(entry.action);
        if (!e.contains("value")) {
            error = at + "\"value\" is missing";
            return std::nullopt;
        }
        const nlohmann::json& v = e["value"];
        if (v.is_boolean()) {
            // A bool works for every kind: true is a fully pressed pedal, a pressed button or
            // first gear.
            entry.value = v.get<bool>() ? 1.0f : 0.0f;
        } else if (v.is_number() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max()) {
            // The bound just tested keeps this conversion defined; NaN fails that test and ends in
            // the error branch.
            entry.value = static_cast<float>(v.get<double>());
        } else {
            error = at + "\"value\" must be a number or a bool";
            return std::nullopt;
        }
        if (entry.kind == Kind::Axis) {
            // Only steering and pitch have two directions; the pedals start at 0. Buttons get no
            // range check, so any number that fits a float passes.
            const float lo = (entry.action == "Steer" || entry.action == "Pitch") ? -1.0f : 0.0f;
            if (entry.value < lo || entry.value > 1.0f) {
                error = at + "\"" + entry.action + "\" takes values from " + (lo < 0 ? "-1" : "0") + " to 1";
                return std::nullopt;
            }
        } else if (entry.kind == Kind::Gear) {
            // Comparing with the floor rejects fractions: 2.5 differs from 2. Gears above 20 are
            // refused as well.
            if (entry.value != std::floor(entry.value) || entry.value < -1 || entry.value > 20) {
                error = at + "\"SetGear\" takes a whole gear number (-1 reverse, 0 neutral, 1 and up)";
                return std::nullopt;
            }
        }
        script.entries_.push_back(std::move(entry));
    }
    // Stable, so two Steer entries at 1.0 s stay in file order and the later one has the last
    // word. duration() relies on the sort, as it reads the last entry.
    std::stable_sort(script.entries_.begin(), script.entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.t < b.t; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& file, std::string& error) {
    nlohmann::json j;
    if (!engine::ReadJsonFile(file, "input script '" + file + "'", j, error)) return std::nullopt;
    auto s = Parse(j, error);
    // Parse() does not know the file, so its name is put in front here, ahead of a text such as:
    // entry 2: "value" is missing.
    if (!s) error = "input script '" + file + "': " + error;
    return s;
}
