/*
 * Rumbles the current gamepad once if the setting allows it, and returns true only when SDL
 * accepted the request.
 */
#include "core/VibrationSystem.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/input/Gamepad.h"
#include "shell/GameSetting.h"

bool VibrationSystem::Vibrate() {
    if (!GameSetting::SettingsSave().vibrationOn) return false;
    engine::Log::Info("Should Vibrate");
    // Only pads opened through SDL have motors; pads driven by tests or the simulator have none.
    engine::input::Gamepad* pad = engine::input::Gamepad::current();
    if (!pad || pad->sdlInstanceId() < 0) return false;
    // Checked before the lookup below, which depends on SDL's game controller subsystem running.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return false;
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(pad->sdlInstanceId());
    if (!controller || !SDL_GameControllerHasRumble(controller)) return false;
    // SDL returns 0 on success and ends the rumble itself after the given time, so no stop call is
    // needed.
    if (SDL_GameControllerRumble(controller, kLowFrequencyStrength, kHighFrequencyStrength,
                                 kRumbleMilliseconds) != 0) {
        engine::Log::Warning("Gamepad '{}' could not rumble: {}", pad->name(), SDL_GetError());
        return false;
    }
    return true;
}
