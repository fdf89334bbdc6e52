/*
 * Carries one state's unlock progress: level unlocks go through each level's own save record, the
 * state's flag goes to PlayerPrefs, and the selected level stays in memory. Init comes first,
 * because the levels' save keys contain the state name it hands out. The next-level methods work
 * from the selection, and the unlock changes that screens may show end by raising
 * onLevelUnlockStateChanged.
 */
#include "progression/LevelStateData.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/save/SaveKeys.h"

namespace Script::LicenseLevel {

std::string LevelStateData::LevelUnlockKey() const {
    return SaveKeys::LevelStateData(stateName);
}

void LevelStateData::Init(engine::Event<>& notifier) {
    // Names are set before the gaps are filled, since GetSave builds its key from the state name
    // and would otherwise read other records.
    for (const LevelRef& level : levelInfos)
        if (level) level->SetStateName(stateName);
    UnlockLevelsInBetween();
    // The handler captures this, so the record must stay alive for as long as the notifier can be
    // raised.
    notifier.Add([this] { HandleFirstLevelUnlocked(); });
}

void LevelStateData::UnlockAt(std::size_t position) {
    if (position >= levelInfos.size() || !levelInfos[position]) return;
    levelInfos[position]->GetSave().Unlock(true);
}

void LevelStateData::UnlockLevelsInBetween() {
    int highest = -1;
    for (std::size_t i = 0; i < levelInfos.size(); ++i)
        if (levelInfos[i] && levelInfos[i]->GetSave().levelUnlocked) highest = static_cast<int>(i);
    // Position 0 has nothing below it and -1 means nothing is unlocked. With 0 and 3 unlocked,
    // highest is 3 and the loop opens 1 and 2.
    if (highest <= 0) return;
    for (int i = 0; i < highest; ++i) UnlockAt(static_cast<std::size_t>(i));
}

void LevelStateData::HandleFirstLevelUnlocked() {
    engine::Log::Info("should unlock first levels");
    UnlockAt(0);
    UnlockAt(1);
}

void LevelStateData::UnlockDefaultLevels() {
    for (const LevelRef& level : defaultUnlockedLevels)
        if (level) level->GetSave().Unlock(true);
    onLevelUnlockStateChanged.Raise();
}

int LevelStateData::PositionOf(const LicenseLevelDataScriptable* level) const {
    if (!level) return -1;
    for (std::size_t i = 0; i < levelInfos.size(); ++i)
        if (levelInfos[i].Get() == level) return static_cast<int>(i);
    return -1;
}

LevelStateData::LevelRef LevelStateData::GetNextLevel() const {
    // PositionOf gives -1 without a selection, so next becomes 0; for the last of five levels next
    // is 5, and the result is empty.
    const std::size_t next = static_cast<std::size_t>(PositionOf(_currentSelectedScriptable.Get()) + 1);
    return next < levelInfos.size() ? levelInfos[next] : LevelRef{};
}

LevelStateData::LevelRef LevelStateData::GetCurrentUnlockedLevel() const {
    LevelRef last;
    for (const LevelRef& level : levelInfos) {
        // Stops at the first gap: with 0, 1 and 3 unlocked the result is level 1.
        if (!level || !level->GetSave().levelUnlocked) break;
        last = level;
    }
    return last;
}

void LevelStateData::UnlockNextLevel() {
    if (LevelRef next = GetNextLevel()) next->GetSave().Unlock(true);
    onLevelUnlockStateChanged.Raise();
}

void LevelStateData::SwitchNextLevel() {
    // At the end of the list the last level stays selected.
    if (LevelRef next = GetNextLevel()) _currentSelectedScriptable = std::move(next);
}

void LevelStateData::UnlockState() {
    engine::PlayerPrefs::SetInt(LevelUnlockKey(), 1);
    onLevelUnlockStateChanged.Raise();
}

void LevelStateData::ResetUnlockState() {
    engine::PlayerPrefs::SetInt(LevelUnlockKey(), 0);
    for (const LevelRef& level : levelInfos)
        if (level) level->GetSave().Unlock(false);
    // Runs after the locking loop, which would otherwise close the default levels again.
    UnlockDefaultLevels();
}

bool LevelStateData::IsLevelUnlocked() const {
    return engine::PlayerPrefs::GetInt(LevelUnlockKey(), 0) == 1;
}

void LevelStateData::Describe(engine::Fields<LevelStateData>& f) {
    f("stateName", &LevelStateData::stateName);
    f("id", &LevelStateData::id);
    f("icon", &LevelStateData::icon);
    f("levelInfos", &LevelStateData::levelInfos);
    f("defaultUnlockedLevels", &LevelStateData::defaultUnlockedLevels);
    f("isStateUnlocked", &LevelStateData::isStateUnlocked);
}

ZEN_ASSET(LevelStateData);

}  // namespace Script::LicenseLevel
