#include "core/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

void GameManager::Pause(bool paused) {
    // The paused flag and its listeners belong to the world being paused.
    if (!engine::World::Current()) {
        engine::Log::Warning("GameManager.Pause({}): no world is running, so there is nothing to pause",
                             paused);
        return;
    }
    engine::Time::SetTimeScale(paused ? 0.0f : 1.0f);
    isGamePaused_() = paused;
    OnGamePaused().Invoke(paused);
}

void GameManager::NotifyCameraViewChanged(int preset) {
    OnCameraViewChanged().Raise(preset);
}
