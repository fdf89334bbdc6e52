/*
 * Walks from the unlock manager to its selected state and on to that state's level, yielding null
 * or an empty reference if a link is missing.
 */
#include "progression/CurrentLevel.h"

#include "progression/LevelUnlockManager.h"

namespace Script::LicenseLevel {

LevelStateData* CurrentLevel::State() {
    LevelUnlockManager* manager = LevelUnlockManager::Instance();
    return manager ? manager->_currentSelectedStateData.Get() : nullptr;
}

LevelStateData::LevelRef CurrentLevel::Get() {
    const LevelStateData* state = State();
    return state ? state->GetCurrentSelectedLevel() : LevelStateData::LevelRef{};
}

}  // namespace Script::LicenseLevel
