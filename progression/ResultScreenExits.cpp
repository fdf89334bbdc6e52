/*
 * Both exits try the installed scene request first and load through World when none is installed
 * or it returns false. What the next scene needs is put in MenuHandOver before either way is
 * tried, so both find it there.
 */
#include "progression/ResultScreenExits.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "progression/MenuHandOver.h"
#include "shell/util/KelmoConstants.h"

namespace Script::LicenseLevel {

bool ResultScreenExits::LoadLevelScene(const LevelSelection& selection) {
    if (!selection) {
        engine::Log::Error("No level is selected, so there is no level scene to load");
        return false;
    }
    const LicenseLevelDataScriptable& level = *selection.level;
    MenuHandOver::imageLoad() = level.levelImage;
    engine::World& world = engine::World::Get();
    // Valid indices run from 0 to size - 1: with 5 scenes listed, 4 passes and 5 is refused.
    if (level.sceneToLoad < 0 || level.sceneToLoad >= static_cast<int>(world.buildList().size())) {
        engine::Log::Error("Level '{}' names scene {} (sceneToLoad), which is not in the build list",
                           level.levelName, level.sceneToLoad);
        return false;
    }
    // The emptiness test comes first because calling an empty std::function throws.
    if (request_() && request_()(level.sceneToLoad, selection)) return true;
    return static_cast<bool>(world.LoadScene(level.sceneToLoad, engine::LoadSceneMode::Single, selection));
}

bool ResultScreenExits::LoadLevelSelection() {
    MenuHandOver::UIViewToLoad() = MenuHandOver::kLevelSelectionView;
    const auto& list = engine::World::Get().buildList();
    const auto menu = std::find(list.begin(), list.end(), KelmoConstants::SceneNames::MainScene);
    // The request takes a build index, so a menu absent from the list goes straight to the load by
    // name.
    if (request_() && menu != list.end() && request_()(static_cast<int>(menu - list.begin()), LevelSelection{}))
        return true;
    return static_cast<bool>(engine::World::Get().LoadScene(KelmoConstants::SceneNames::MainScene));
}

}  // namespace Script::LicenseLevel
