/*
 * Turns a recording into the options of an ordinary level run, and swaps the stored driving
 * settings for the recorded ones while a run lasts. Loading only checks the recording and fills
 * SimOptions; PlayerPrefs changes when a ReplaySettingsScope is built from a settings map, and
 * changes back when that scope ends. Capturing and putting in place work from the same key list,
 * so a setting added there takes part in both. Values travel as text, though the layout index is
 * stored as a number.
 */
#include "app/SimReplay.h"

#include <cmath>

#include "engine/prefs/PlayerPrefs.h"
#include "replay/Recording.h"
#include "shell/save/SaveKeys.h"

namespace {

// The stored values a drive depends on: the driving controls (steering style, handedness,
// gearbox mode, sensitivity) and the on-screen control layout.
const std::string_view kDriveSettingKeys[] = {SaveKeys::Controls, SaveKeys::MobileControlsIndex};

}  // namespace

const char* GameVersion() { return ZEN_VERSION; }

std::map<std::string, std::string> DriveSettings() {
    std::map<std::string, std::string> out;
    for (std::string_view key : kDriveSettingKeys) {
        // A setting that was never stored is left out of the map instead of being given a default,
        // so the map holds stored values only.
        if (!engine::PlayerPrefs::HasKey(key)) continue;
        // Stored as text or as a number (the layout index): both travel as text.
        out[std::string(key)] = key == SaveKeys::MobileControlsIndex ? std::to_string(engine::PlayerPrefs::GetInt(key))
                                                                     : engine::PlayerPrefs::GetString(key);
    }
    return out;
}

bool LoadSimReplay(SimOptions& opt, std::string& error) {
    auto recording = replay::Recording::Load(opt.replayFile, error);
    if (!recording) return false;
    if (const std::string why = recording->VersionMismatch(GameVersion()); !why.empty()) {
        error = "replay '" + opt.replayFile + "': " + why;
        return false;
    }
    // An empty option counts as not given and agrees with whatever was recorded. These comparisons
    // must come before the assignments further down, which overwrite the options they test.
    const auto differs = [&](const std::string& given, const std::string& recorded, const char* what) {
        if (given.empty() || given == recorded) return false;
        error = "replay '" + opt.replayFile + "' was recorded with " + what + " '" + recorded + "', not '" + given +
                "' (leave out --" + what + ": a replay drives what it recorded)";
        return true;
    };
    if (differs(opt.state, recording->state, "state") || differs(opt.level, recording->level, "level") ||
        differs(opt.vehicle, recording->vehicle, "vehicle"))
        return false;
    // A negative seed means none was given, so the default of -1 is never compared.
    if (opt.seed >= 0 && static_cast<std::uint32_t>(opt.seed) != recording->seed) {
        error = "replay '" + opt.replayFile + "' was recorded with seed " + std::to_string(recording->seed) +
                " (leave out --seed: a replay drives what it recorded)";
        return false;
    }
    if (opt.autopilot || !opt.routeFile.empty() || !opt.inputFile.empty()) {
        error = "--replay drives the recorded actions: it takes no --autopilot, --route or --input";
        return false;
    }
    opt.state = recording->state;
    opt.level = recording->level;
    opt.vehicle = recording->vehicle;
    opt.seed = recording->seed;
    // When neither limit was given, the recorded length becomes both: a recording of 42.5 s sets
    // seconds and maxSeconds to 42.5. Setting maxSecondsGiven makes it count as an explicit limit.
    // If either option was given, the caller's limits stay as they are.
    if (!opt.secondsGiven && !opt.maxSecondsGiven) {
        opt.seconds = recording->seconds;
        opt.maxSeconds = recording->seconds;
        opt.maxSecondsGiven = true;
    }
    opt.replayScript = recording->ActionsJson();
    opt.replayLevelKey = recording->levelKey;
    opt.replaySettings = recording->settings;
    return true;
}

ReplaySettingsScope::ReplaySettingsScope(const std::map<std::string, std::string>& settings) {
    for (const auto& [key, value] : settings) {
        bool known = false;
        for (std::string_view k : kDriveSettingKeys) known = known || k == key;
        if (!known) continue;  // only the settings a drive depends on are ever put in place
        const bool number = key == SaveKeys::MobileControlsIndex;
        // Saved before the write below replaces it. The one-character marker stands for a key with
        // no stored value, which keeps that case apart from a stored empty string.
        saved_[key] = !engine::PlayerPrefs::HasKey(key) ? std::string("\x01")
                      : number ? std::to_string(engine::PlayerPrefs::GetInt(key))
                               : engine::PlayerPrefs::GetString(key);
        if (number) {
            // atoi gives 0 for text that does not start with a number, so such a value selects
            // index 0 instead of failing.
            engine::PlayerPrefs::SetInt(key, std::atoi(value.c_str()));
        } else {
            engine::PlayerPrefs::SetString(key, value);
        }
    }
}

// Walks the saved keys, so only settings the constructor replaced are touched. A key that was
// absent before is deleted again, not left behind with the recorded value.
ReplaySettingsScope::~ReplaySettingsScope() {
    for (const auto& [key, value] : saved_) {
        if (value == "\x01") engine::PlayerPrefs::DeleteKey(key);
        else if (key == SaveKeys::MobileControlsIndex) engine::PlayerPrefs::SetInt(key, std::atoi(value.c_str()));
        else engine::PlayerPrefs::SetString(key, value);
    }
}
