/*
 * Answers questions about the current state and level by passing them to the current
 * LevelStateData. OnCreated picks that state from the stored position and then prepares all
 * states; SelectState and ToggleState change it later. Methods that need a current state get it
 * through Current, which logs when there is none, and they then return an empty value or do
 * nothing. A passed level is reported through UnlockNextLevel, which also reaches the other states
 * by way of onFirstLevelUnlocked.
 */
#include "progression/LevelUnlockManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/save/SaveKeys.h"

namespace Script::LicenseLevel {

// The operation text names the calling method, so the log shows which request found no state.
LevelStateData* LevelUnlockManager::Current(const char* operation) const {
    if (LevelStateData* state = _currentSelectedStateData.Get()) return state;
    engine::Log::Error(
        "LevelUnlockManager on '{}': {} needs a current state, but there is none; give the manager "
        "its list of states",
        name(), operation);
    return nullptr;
}

void LevelUnlockManager::OnCreated() {
    // A mismatch is only logged; set-up goes on. SelectState stores the id, but the code below
    // reads it back as a list position.
    for (std::size_t i = 0; i < levelInfos.size(); ++i) {
        if (levelInfos[i] && levelInfos[i]->id != static_cast<int>(i))
            engine::Log::Error(
                "LevelUnlockManager on '{}': state '{}' has id {} but stands at position {}; the "
                "stored selection is a list position, so every id must equal its position",
                name(), levelInfos[i]->stateName, levelInfos[i]->id, i);
    }
    const int stored = engine::PlayerPrefs::GetInt(SaveKeys::SelectedState, 0);
    // With three states, 0 to 2 are accepted; a stored 5 selects the first state, and the stored
    // value is left as it is.
    if (stored >= 0 && stored < TotalStates()) {
        _currentSelectedStateData = levelInfos[static_cast<std::size_t>(stored)];
    } else if (!levelInfos.empty()) {
        engine::Log::Warning(
            "LevelUnlockManager: the stored state {} is not in the list of {} states; the first "
            "state is current",
            stored, levelInfos.size());
        _currentSelectedStateData = levelInfos.front();
    } else {
        engine::Log::Error("LevelUnlockManager on '{}' has no states; give it the game's list of states",
                           name());
    }
    for (const StateRef& state : levelInfos) {
        if (!state) continue;
        // Init goes before UnlockDefaultLevels because it gives the levels the state name their
        // save keys need.
        state->Init(onFirstLevelUnlocked);
        state->UnlockDefaultLevels();
        if (state->isStateUnlocked) state->UnlockState();
    }
}

std::string LevelUnlockManager::GetCurrentStateName() const {
    const LevelStateData* state = Current("GetCurrentStateName");
    return state ? state->stateName : std::string();
}

void LevelUnlockManager::SelectState(const StateRef& state) {
    if (!state) {
        engine::Log::Error("LevelUnlockManager: SelectState was given no state; the selection stays");
        return;
    }
    engine::PlayerPrefs::SetInt(SaveKeys::SelectedState, state->id);
    _currentSelectedStateData = state;
}

void LevelUnlockManager::ToggleState() {
    if (levelInfos.empty()) {
        // Called for its error message. The early return also keeps the modulo below from dividing
        // by zero.
        Current("ToggleState");
        return;
    }
    int position = -1;
    for (std::size_t i = 0; i < levelInfos.size(); ++i)
        if (levelInfos[i].Get() == _currentSelectedStateData.Get()) position = static_cast<int>(i);
    // With three states, position 2 gives 3 % 3 = 0. A current state missing from the list leaves
    // position at -1, which leads to the first state.
    SelectState(levelInfos[static_cast<std::size_t>(position + 1) % levelInfos.size()]);
}

int LevelUnlockManager::GetLastUnlockedLevel() const {
    const LevelStateData* state = Current("GetLastUnlockedLevel");
    // Counts the authored defaults, not the stored unlocks, so passing levels does not change it.
    return state ? static_cast<int>(state->defaultUnlockedLevels.size()) : 0;
}

void LevelUnlockManager::SelectCurrentLevel(LevelRef level) {
    if (LevelStateData* state = Current("SelectCurrentLevel")) state->SelectCurrentLevel(std::move(level));
}

LevelUnlockManager::LevelRef LevelUnlockManager::GetCurrentLevelData() const {
    const LevelStateData* state = Current("GetCurrentLevelData");
    return state ? state->GetCurrentSelectedLevel() : LevelRef{};
}

bool LevelUnlockManager::IsTutorialLevel() const {
    const LevelRef level = GetCurrentLevelData();
    return level && level->isTutorialLevel;
}

const std::vector<LevelUnlockManager::LevelRef>& LevelUnlockManager::GetAllLevelInfos() const {
    // The method returns a reference, so the empty result needs an object that outlives the call.
    static const std::vector<LevelRef> none;
    const LevelStateData* state = Current("GetAllLevelInfos");
    return state ? state->levelInfos : none;
}

LevelUnlockManager::LevelRef LevelUnlockManager::GetNextLevel() const {
    const LevelStateData* state = Current("GetNextLevel");
    return state ? state->GetNextLevel() : LevelRef{};
}

void LevelUnlockManager::SwitchNextLevel() {
    if (LevelStateData* state = Current("SwitchNextLevel")) state->SwitchNextLevel();
}

LevelUnlockManager::LevelRef LevelUnlockManager::GetCurrentUnlockedLevel() const {
    const LevelStateData* state = Current("GetCurrentUnlockedLevel");
    return state ? state->GetCurrentUnlockedLevel() : LevelRef{};
}

// The next level is found from the selection, so this must run before SwitchNextLevel: with
// position 2 selected it opens 3, but after a switch it would open 4. The selection itself does
// not change here.
void LevelUnlockManager::UnlockNextLevel() {
    onFirstLevelUnlocked.Raise();
    if (LevelStateData* state = Current("UnlockNextLevel")) state->UnlockNextLevel();
}

void LevelUnlockManager::Describe(engine::Fields<LevelUnlockManager>& f) {
    f("levelInfos", &LevelUnlockManager::levelInfos);
}

ZEN_COMPONENT(LevelUnlockManager);

}  // namespace Script::LicenseLevel
