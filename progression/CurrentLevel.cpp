#include "progression/CurrentLevel.h"

#include "engine/prefs/PlayerPrefs.h"
#include "progression/LevelUnlockManager.h"
#include "shell/SaveKeys.h"

namespace Script::LicenseLevel {

LevelStateData* CurrentLevel::State() {
    LevelUnlockManager* manager = LevelUnlockManager::Instance();
    if (!manager) return nullptr;
    if (LevelStateData* state = manager->_currentSelectedStateData.Get()) return state;
    if (manager->levelInfos.empty()) return nullptr;
    const int stored = engine::PlayerPrefs::GetInt(SaveKeys::SelectedState, 0);
    const bool inList = stored >= 0 && stored < manager->TotalStates();
    return manager->levelInfos[inList ? static_cast<std::size_t>(stored) : 0].Get();
}

LevelStateData::LevelRef CurrentLevel::Get() {
    const LevelStateData* state = State();
    return state ? state->GetCurrentSelectedLevel() : LevelStateData::LevelRef{};
}

}  // namespace Script::LicenseLevel
