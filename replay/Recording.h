#pragma once
// Recording: everything needed to drive a run again. Runs are deterministic (the same inputs on the
// same level, vehicle, settings and traffic-light seed give the same report), so a recording keeps
// only the driver's actions with their script times — a few KB — and what the run was played with.
//
// File: a JSON object
//   {"format": "zentaro-replay", "version": 1, "game": "<game version>",
//    "state": "Delhi", "level": "Market Road", "levelKey": "<the level asset's id>",
//    "vehicle": "<prefab>", "seed": N, "seconds": S (the run's limit),
//    "settings": {"<name>": "<value>", ...} (stored settings that change the drive),
//    "actions": [{"t": s, "action": NAME, "value": v}, ...] (an input script's entries, with the
//               level run's "Continue" and "MirrorView"),
//    "check": "<16 hex digits>"}
// "check" is an FNV-1a hash of everything else, so a file edited by hand or cut short is refused
// instead of replaying a different drive. Load() checks the form of every field and says which one
// is wrong; whether the level exists and whether the actions are known is checked where the
// recording is played (the level catalogue, the input-script parser), with their own messages.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace replay {

inline constexpr int kFormatVersion = 1;
inline constexpr const char* kFormatName = "zentaro-replay";
// A recording keeps at most this much of a drive; later actions are dropped with a log line.
inline constexpr double kMaxMinutes = 30.0;
// Entries a recording can hold (a keys drive presses a few per second).
inline constexpr std::size_t kMaxActions = 20000;

struct Action {
    double t = 0.0;        ///< s since the drive started, >= 0
    std::string action;    ///< driver action name (as an input script's)
    double value = 0.0;    ///< axis value, 1/0 for buttons, the gear, the mirror id
};

struct Recording {
    int version = kFormatVersion;
    std::string game;       ///< the game version that made it
    std::string state;
    std::string level;
    std::string levelKey;   ///< the level asset's id: the same name on another level is refused
    std::string vehicle;    ///< vehicle prefab
    std::uint32_t seed = 0; ///< traffic lights' first lamps
    double seconds = 0.0;   ///< the run's time limit, s
    std::map<std::string, std::string> settings;
    std::vector<Action> actions;  ///< in time order

    // The recording as file text (with its check).
    std::string ToText() const;
    // Parses file text; nothing, with the reason in `error`, when it is not a whole, unedited
    // recording of this format version.
    static std::optional<Recording> Parse(const std::string& text, std::string& error);
    static std::optional<Recording> Load(const std::string& file, std::string& error);
    bool Save(const std::string& file, std::string& error) const;
    // The actions as an input script (JSON text): what the level run's script parser reads.
    std::string ActionsJson() const;
    // Empty when the recording was made by `gameVersion`, else the message to show.
    std::string VersionMismatch(const std::string& gameVersion) const;
};

// Collects a drive's actions into storage reserved up front, so recording allocates nothing in
// a steady frame (action names are short enough for the string's own buffer, and the vector is
// reserved for kMaxActions). Past kMaxMinutes or kMaxActions it stops, with one log line.
class Recorder {
public:
    Recorder();
    void Add(double t, const std::string& action, double value);
    bool stopped() const { return stopped_; }
    const std::vector<Action>& actions() const { return actions_; }
    void Clear();

private:
    std::vector<Action> actions_;
    bool stopped_ = false;
};

}  // namespace replay
