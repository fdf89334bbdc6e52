#pragma once
// ResultScreenExits: the scene loads that leave a level's result screen — a level's own scene
// (its sceneToLoad build index), or the main menu opened on the level list. The loading screen
// shows the level's picture (MenuHandOver).

#include "progression/LicenseLevelDataScriptable.h"

namespace Script::LicenseLevel {

class ResultScreenExits {
public:
    ResultScreenExits() = delete;

    // Loads the scene that plays `level`; false (logged) when there is no such scene.
    static bool LoadLevelScene(const LicenseLevelDataScriptable& level);
    // Loads the main menu, which opens on the level list.
    static bool LoadLevelSelection();
};

}  // namespace Script::LicenseLevel
