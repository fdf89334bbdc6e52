#pragma once
// LevelGroupController: sits on the root of one level layout's object group in the game scene
// (its rule zones, route, bays and scenery). The group stays inactive, as authored, until the
// level of its number is chosen; Selected() activates it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace Script::LicenseLevel {

class LevelGroupController : public engine::Component {
public:
    // The levelIndex this group builds.
    int myLevelIndex = 0;

    int MyLevelIndex() const { return myLevelIndex; }
    void Selected();

    static void Describe(engine::Fields<LevelGroupController>& f);
};

}  // namespace Script::LicenseLevel
