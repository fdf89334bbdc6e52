/*
 * Writes the key of each completed level to the player prefs. Start subscribes to the scene's
 * GameEvent, and OnDisable takes that subscription back; without a GameEvent the error is logged
 * and nothing is stored.
 */
#include "progression/LevelGetter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/save/SaveKeys.h"

namespace Script::LicenseLevel {

void LevelGetter::Start() {
    GameEvent* events = GameEvent::Instance();
    if (!events) {
        engine::Log::Error(
            "LevelGetter on '{}': the scene has no GameEvent, so completed levels are not stored", name());
        return;
    }
    subscribedTo_ = events;
    token_ = events->onLevelCompleteEvent.Add([this](int levelKey) { SaveLevelKey(levelKey); });
}

void LevelGetter::OnDisable() {
    // The token is returned to the very GameEvent that issued it, not to whatever Instance() gives
    // by now.
    if (GameEvent* events = subscribedTo_.Get()) events->onLevelCompleteEvent.Remove(token_);
    subscribedTo_.Reset();
    token_ = engine::kNoToken;
}

void LevelGetter::SaveLevelKey(int levelKey) {
    // One key serves all levels, so each completion overwrites the last.
    engine::PlayerPrefs::SetInt(SaveKeys::LevelIndexTitle, levelKey);
}

void LevelGetter::Describe(engine::Fields<LevelGetter>& f) {
    f("parkingPointManagerController", &LevelGetter::parkingPointManagerController);
}

ZEN_COMPONENT(LevelGetter);

}  // namespace Script::LicenseLevel
