#include "core/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

void GameManager::Pause(bool paused) {
    if (engine::World::Current()) {
        engine::Time::SetTimeScale(paused ? 0.0f : 1.0f);
    } else {
        engine::Log::Warning("GameManager.Pause({}): no world is running, so the time scale was not changed", paused);
    }
    isGamePaused_ = paused;
    OnGamePaused.Invoke(paused);
}

void GameManager::NotifyCameraViewChanged(int preset) { OnCameraViewChanged.Raise(preset); }

void GameManager::ResetForTests() {
    isGamePaused_ = false;
    OnGamePaused.RemoveAllListeners();
    OnGamePaused.bindings().clear();
    OnCameraViewChanged.Clear();
}
