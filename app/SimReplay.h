#pragma once
// Replays on the command line: `zentaro sim --record FILE` writes a recording of a level run,
// `zentaro sim --replay FILE` drives it again headless and reports, `zentaro play --replay FILE`
// drives it again in the window. A replay is a level run whose input script is the recording's
// actions, on the recording's level, vehicle, traffic-light seed and driving settings: runs are
// deterministic, so it ends at the same verdict.
#include <map>
#include <string>

#include "app/SimOptions.h"

namespace replay {
struct Recording;
}

// Reads opt.replayFile and puts its level, vehicle, seed, time limit and actions into `opt`
// (options given on the command line too must agree). False with the message in `error` for a
// file that is damaged, edited, of another format or game version, or at odds with the options.
bool LoadSimReplay(SimOptions& opt, std::string& error);

// The stored settings that change a drive (steering style, gearbox, on-screen controls), by name.
std::map<std::string, std::string> DriveSettings();

// Puts a recording's drive settings in place for the run and the player's own back when it ends.
class ReplaySettingsScope {
public:
    explicit ReplaySettingsScope(const std::map<std::string, std::string>& settings);
    ~ReplaySettingsScope();
    ReplaySettingsScope(const ReplaySettingsScope&) = delete;
    ReplaySettingsScope& operator=(const ReplaySettingsScope&) = delete;

private:
    std::map<std::string, std::string> saved_;
};

// The game version recordings are made by and checked against.
const char* GameVersion();
