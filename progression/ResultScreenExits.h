#pragma once
// ResultScreenExits: the scene loads that leave a level's result screen — a level's own scene
// (its sceneToLoad build index, loaded with the LevelSelection it plays), or the main menu opened
// on the level list. The loading screen shows the level's picture (MenuHandOver).
//
// The game's scene loader (menu layer) installs a scene request (SetSceneRequest) while it
// exists, and every load here goes through it, with the loading screen, serialised with every
// other request (a double tap loads once); the hand-over values are set before, so the level list
// scrolls where MenuHandOver says. Runs that start in a level without the menus
// (`zentaro play --state --level`, the level tests) have no loader and load the scene directly.

#include <functional>

#include "progression/LevelSelection.h"
#include "engine/core/Services.h"
#include "progression/LicenseLevelDataScriptable.h"

namespace Script::LicenseLevel {

class ResultScreenExits {
public:
    ResultScreenExits() = delete;

    // Asks for a scene by build index, with the loading screen, handing it `selection` (empty for
    // a scene that plays no level); false when it cannot (the loader is gone), and the paths
    // without it are taken.
    using SceneRequest = std::function<bool(int buildIndex, const LevelSelection& selection)>;
    // Installs (or, with an empty function, removes) the scene loader's request.
    static void SetSceneRequest(SceneRequest request) { request_() = std::move(request); }
    static bool HasSceneRequest() {
        const Pending* p = engine::FindCurrentService<Pending>();
        return p && static_cast<bool>(p->request_);
    }

    // Loads the scene that plays the selected level, handing it the selection; false (logged)
    // when nothing is selected or there is no such scene.
    static bool LoadLevelScene(const LevelSelection& selection);
    // Loads the main menu, which opens on the level list (scrolled as MenuHandOver says).
    static bool LoadLevelSelection();

private:
    static SceneRequest& request_() { return engine::CurrentService<Pending>().request_; }

    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Pending {
        SceneRequest request_;
    };
};

}  // namespace Script::LicenseLevel
