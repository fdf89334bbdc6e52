#pragma once
// GameManager: app-wide level hooks with no instance: pausing the game and announcing changes of
// the camera view.
//
// The camera view is announced by its preset index (the camera's ActivePresetIndex); listeners
// that need the preset's record read it from the camera's preset list.

#include "engine/core/Event.h"
#include "engine/core/SerializedEvent.h"

class GameManager {
public:
    GameManager() = delete;

    static bool IsGamePaused() { return isGamePaused_; }
    // Raised by Pause with the new paused state.
    static inline engine::SerializedEvent<bool> OnGamePaused;
    // Raised with the new active camera preset index whenever the camera changes its view.
    static inline engine::Event<int> OnCameraViewChanged;

    // Stops game time (time scale 0) or lets it run again (time scale 1), then announces it.
    static void Pause(bool paused);
    static void NotifyCameraViewChanged(int preset);

    // Clears the paused flag and every listener (tests give every case a fresh world).
    static void ResetForTests();

private:
    static inline bool isGamePaused_ = false;
};
