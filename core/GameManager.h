#pragma once
// GameManager: app-wide level hooks with no instance: pausing the game and announcing changes of
// the camera view. The flag and the events are the current World's (a service, see
// engine/core/Services.h): a new World starts unpaused with no listeners.
//
// The camera view is announced by its preset index (the camera's ActivePresetIndex); listeners
// that need the preset's record read it from the camera's preset list.

#include "engine/core/Event.h"
#include "engine/core/SerializedEvent.h"
#include "engine/core/Services.h"

class GameManager {
public:
    GameManager() = delete;

    // False when no world is running.
    static bool IsGamePaused() {
        const Hub* hub = engine::FindCurrentService<Hub>();
        return hub && hub->isGamePaused_;
    }
    // Raised by Pause with the new paused state.
    static engine::SerializedEvent<bool>& OnGamePaused() {
        return engine::CurrentService<Hub>().OnGamePaused;
    }
    // Raised with the new active camera preset index whenever the camera changes its view.
    static engine::Event<int>& OnCameraViewChanged() {
        return engine::CurrentService<Hub>().OnCameraViewChanged;
    }

    // Stops game time (time scale 0) or lets it run again (time scale 1), then announces it.
    static void Pause(bool paused);
    static void NotifyCameraViewChanged(int preset);

private:
    static bool& isGamePaused_() { return engine::CurrentService<Hub>().isGamePaused_; }

    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Hub {
        engine::SerializedEvent<bool> OnGamePaused;
        engine::Event<int> OnCameraViewChanged;
        bool isGamePaused_ = false;
    };
};
