#pragma once
// LicenseLevelDataScriptable: one licence level, an asset record authored with its state. The
// level's stored progress lives under "LevelSave_" + levelName + "_" + state name, so levelName
// must be unique within its state. The owning state's name is filled in when the level unlock
// manager starts (SetStateName).

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/ReflectionFwd.h"
#include "progression/LevelSave.h"

namespace Script::LicenseLevel {

class LicenseLevelDataScriptable : public engine::Asset {
public:
    // Level card and loading-screen picture (an image id).
    std::string levelImage;
    // Display name and part of the storage key.
    std::string levelName;
    // Build index of the scene that plays the level (the game scene).
    int sceneToLoad = 0;
    // Which level layout of the game scene to build.
    int levelIndex = 0;
    bool isTutorialLevel = false;
    // The level offers to continue from its last checkpoint after a failure.
    bool hasCheckPoint = false;

    void SetStateName(std::string stateName) { _stateName = std::move(stateName); }
    const std::string& StateName() const { return _stateName; }

    // The key of the level's stored progress.
    std::string SaveKey() const;
    // The level's stored progress, read afresh on every call (a change is kept only by saving the
    // returned record). The first access stores a locked record with no stars and no time.
    LevelSave GetSave() const;

    static void Describe(engine::Fields<LicenseLevelDataScriptable>& f);

private:
    std::string _stateName;
};

}  // namespace Script::LicenseLevel
