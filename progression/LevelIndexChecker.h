#pragma once
// LevelIndexChecker: knows the game scene's level groups by their level number and activates the
// group of the level the setter took. Other groups are left as authored (inactive).

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "progression/LevelGroupController.h"

namespace Script::LicenseLevel {

class LevelIndexChecker : public engine::Component {
public:
    std::vector<engine::Ref<LevelGroupController>> levelGroupControllers;
    // The number LoadLevel looked for.
    int receivedIndex = 0;

    // Enters every group under its myLevelIndex (a repeated number keeps the first group).
    void SetLevelIndex();
    // Activates the group of LevelSetter.receivedLevelID, when there is one.
    void LoadLevel();
    // The group entered under `levelIndex`, or null.
    LevelGroupController* GroupOf(int levelIndex) const;

    static void Describe(engine::Fields<LevelIndexChecker>& f);

private:
    std::map<int, engine::Ref<LevelGroupController>> groups_;
};

}  // namespace Script::LicenseLevel
