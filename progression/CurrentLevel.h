#pragma once
// CurrentLevel: the licence level the game scene plays — the selected level of the level unlock
// manager's current state.
//
// Level loading asks for it while the game scene is being created (the level setter takes the
// level's layout number, the spawn point manager picks the level's spawn point), which is before
// the manager's first frame has taken the current state from the store. Until then the state is
// the one that first frame will take: the stored "C_SelectedState" position, or the first state
// when that position is not in the manager's list. The selected level itself lives on the shared
// state record, where the level screen left it.

#include "progression/LevelStateData.h"

namespace Script::LicenseLevel {

class CurrentLevel {
public:
    CurrentLevel() = delete;

    // The selected level, or empty when there is no manager, no state or no selected level.
    static LevelStateData::LevelRef Get();
    // The state that is current (or will be once the manager has started); null when there is none.
    static LevelStateData* State();
};

}  // namespace Script::LicenseLevel
