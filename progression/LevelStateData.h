#pragma once
// LevelStateData: one regional state, an asset record holding its licence levels in play order.
// The record is shared and outlives scene loads, so the level selected on it in the menu is still
// the selected level when the game scene starts; the selection is kept in memory only.
//
// A level is locked until one of these unlocks it: it is one of the state's default-unlocked
// levels (at every start), it stands at position 0 or 1 and any level was passed, it lies below
// an unlocked level (at every start), or it follows the level just passed. Only
// ResetUnlockState() locks levels again. The state itself counts as unlocked once UnlockState()
// ran for it ("LevelStateData_" + stateName holds 1).

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/ReflectionFwd.h"
#include "progression/LicenseLevelDataScriptable.h"

namespace Script::LicenseLevel {

class LevelStateData : public engine::Asset {
public:
    using LevelRef = engine::AssetRef<LicenseLevelDataScriptable>;

    // Display name and key part.
    std::string stateName;
    // The state's position in the level unlock manager's list.
    int id = 0;
    // State card picture (an image id).
    std::string icon;
    // The levels, in play order; at least two.
    std::vector<LevelRef> levelInfos;
    // Levels that are open from the first run.
    std::vector<LevelRef> defaultUnlockedLevels;
    // A state with this set is marked unlocked at every start.
    bool isStateUnlocked = false;
    // Raised after any unlock change in this state.
    engine::Event<> onLevelUnlockStateChanged;

    // "LevelStateData_" + stateName.
    std::string LevelUnlockKey() const;

    // Names its levels after this state, fills unlock gaps, and opens positions 0 and 1 whenever
    // `notifier` (the manager's "a level was passed") is raised.
    void Init(engine::Event<>& notifier);
    void UnlockLevelsInBetween();
    void HandleFirstLevelUnlocked();
    void SelectCurrentLevel(LevelRef level) { _currentSelectedScriptable = std::move(level); }
    const LevelRef& GetCurrentSelectedLevel() const { return _currentSelectedScriptable; }
    void NotifyLevelUnlockStateChanged() { onLevelUnlockStateChanged.Raise(); }
    void UnlockDefaultLevels();
    // The level after the selected one (the first level when none is selected); empty at the end.
    LevelRef GetNextLevel() const;
    // The last level of the unbroken unlocked run from the first level; empty when the first is locked.
    LevelRef GetCurrentUnlockedLevel() const;
    void UnlockNextLevel();
    void SwitchNextLevel();
    void UnlockState();
    void ResetUnlockState();
    // Whether the state is unlocked (its stored flag equals 1; absent reads 0).
    bool IsLevelUnlocked() const;

    // Position of `level` in levelInfos, -1 when it is not there.
    int PositionOf(const LicenseLevelDataScriptable* level) const;

    static void Describe(engine::Fields<LevelStateData>& f);

private:
    void UnlockAt(std::size_t position);

    LevelRef _currentSelectedScriptable;
};

}  // namespace Script::LicenseLevel
