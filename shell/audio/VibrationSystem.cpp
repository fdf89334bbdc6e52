/*
 * Checks the vibration setting before looking for a gamepad; with the setting off, no pad or a
 * refused rumble, the result is false.
 */
#include "shell/audio/VibrationSystem.h"

#include "engine/core/Log.h"
#include "engine/input/Gamepad.h"
#include "shell/settings/GameSetting.h"

bool VibrationSystem::Vibrate() {
    if (!GameSetting::SettingsSave().vibrationOn) return false;
    engine::Log::Info("Should Vibrate");
    engine::input::Gamepad* pad = engine::input::Gamepad::current();
    return pad && pad->Rumble(kLowFrequencyStrength, kHighFrequencyStrength, kRumbleMilliseconds);
}
