#pragma once
// Options of `zentaro sim`, shared by the sub-command and the modules that extend it.
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

struct SimOptions {
    std::string scene;          // --scene NAME
    double seconds = 5.0;       // --seconds N
    std::string vehicle;        // --vehicle NAME (prefab)
    std::string inputFile;      // --input FILE (input script)
    std::string traceFile;      // --trace FILE (CSV telemetry at 10 Hz)
    std::string reportFile;     // --report FILE (report also printed on stdout)
    std::string dataDir;        // --data-dir DIR
    std::string contentDir;     // --content DIR
    std::string servicesFile;   // --services FILE (empty: the default file, if any)
    // Level runs (the game scene with a chosen state and level).
    std::string state;          // --state NAME
    std::string level;          // --level NAME
    bool autopilot = false;     // --autopilot: the level's demo drive
    std::string routeFile;      // --route FILE: the autopilot drives this route instead (implies --autopilot)
    std::string recordKeysFile; // --record-keys FILE: the autopilot drives with keys only; they are written here
    bool recordWithLever = false;  // --record-pedals FILE: the same with the on-screen gear lever for the gears
    int continues = 0;          // --continues N: continue from the checkpoint after each of the first N failures
    double maxSeconds = 0;      // --max-seconds S: a level run ends as "timeout" after S (0: --seconds)
    bool secondsGiven = false;  // --seconds was on the command line
    bool maxSecondsGiven = false;  // --max-seconds was on the command line
    // A level run given neither --seconds nor --max-seconds: long enough for any level's drive.
    static constexpr double kLevelRunSeconds = 600.0;
    bool list = false;          // --list: print the states and levels as JSON and exit
    long long seed = -1;        // --seed N: the traffic lights' first lamps (-1: the sim's fixed seed)
    bool all = false;           // --all: every level of every state in one process (demo drives)
    int repeat = 1;             // --repeat N: --all N times over
    bool window = false;        // --window: draw and play every frame as the game does (see SimWindow.h)
    std::string ads;            // --ads none|house|URL: the ad network (empty: the settings file's)
    double adSeconds = 0;       // --ad-seconds S: how long the sim's player watches a full-screen ad
    std::string reportMapFile;  // --report-map FILE.svg|FILE.png: the examiner's map of the drive
    bool headless = true;       // false when `zentaro play --state/--level` prepares a level
    // Replays (see app/SimReplay.h).
    std::string recordFile;     // --record FILE: the drive's recording is written here
    std::string replayFile;     // --replay FILE: the level, vehicle, seed and drive come from this recording
    std::string replayScript;   // the replay's actions as an input script (JSON text), driven instead of --input
    std::string replayLevelKey; // the level asset the replay was recorded on
    std::map<std::string, std::string> replaySettings;  // the replay's drive settings (see DriveSettings)
};

// A module that takes part in a sim run (vehicles, levels, ...). Hooks run in registration
// order; any hook may fail the run with a message (exit code 2).
struct SimExtension {
    std::string name;
    // After the scene is loaded, before the first frame.
    std::function<bool(engine::World&, const SimOptions&, std::string& error)> setup;
    // After every frame (t = simulated seconds so far).
    std::function<void(engine::World&, double t)> afterFrame;
    // Adds members to the JSON report.
    std::function<void(engine::World&, nlohmann::ordered_json& report)> report;
    // Return true to end the run early (e.g. a level finished).
    std::function<bool(engine::World&)> finished;
    // Before the scene is loaded (e.g. find the level to play and put the garage's choice in place).
    // May set `sceneOverride` to the scene the run must load.
    std::function<bool(engine::World&, const SimOptions&, std::string& sceneOverride, std::string& error)> prepare{};
    // What the run's scene load is handed (Scene::loadArgument): the level part gives the game
    // scene the LevelSelection it plays. Empty (or unset) for nothing.
    std::function<std::any()> sceneArgument{};
    // --list: fills `out`; return false with `error` on failure.
    std::function<bool(const SimOptions&, nlohmann::ordered_json& out, std::string& error)> list{};
};

void RegisterSimExtension(SimExtension ext);
const std::vector<SimExtension>& SimExtensions();
// The argument for the run's scene load: the first one an extension gives (empty if none does).
std::any SimSceneArgument();
