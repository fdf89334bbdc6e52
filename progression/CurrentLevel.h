#pragma once
// CurrentLevel: the licence level the game scene plays — the selected level of the level unlock
// manager's current state — asked for quietly: no manager, no state or no selection reads as none
// (the manager's own GetCurrentLevelData logs when there is no state). The manager takes its
// current state when it is created, so this is answered from the scene's Awake on.

#include "progression/LevelStateData.h"

namespace Script::LicenseLevel {

class CurrentLevel {
public:
    CurrentLevel() = delete;

    // The selected level, or empty when there is no manager, no state or no selected level.
    static LevelStateData::LevelRef Get();
    // The manager's current state; null when there is none.
    static LevelStateData* State();
};

}  // namespace Script::LicenseLevel
