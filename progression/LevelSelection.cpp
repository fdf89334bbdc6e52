/*
 * Finds the level after the current one by locating its record in the state's list.
 */
#include "progression/LevelSelection.h"

#include <algorithm>

namespace Script::LicenseLevel {

LevelSelection LevelSelection::Next() const {
    LevelSelection next = *this;
    const LevelStateData* s = state.Get();
    if (!s) return next;
    const auto& levels = s->levelInfos;
    const auto at = std::find_if(levels.begin(), levels.end(),
                                 [this](const LevelStateData::LevelRef& l) { return l.Get() == level.Get(); });
    // Of three levels, the second gives the third; the third, or a level not in the list, stays
    // selected.
    if (at != levels.end() && at + 1 != levels.end()) next.level = *(at + 1);
    return next;
}

}  // namespace Script::LicenseLevel
