#include "progression/ResultScreenExits.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "progression/MenuHandOver.h"
#include "shell/KelmoConstants.h"

namespace Script::LicenseLevel {

bool ResultScreenExits::LoadLevelScene(const LicenseLevelDataScriptable& level) {
    MenuHandOver::imageLoad = level.levelImage;
    if (engine::World::Get().LoadScene(level.sceneToLoad)) return true;
    engine::Log::Error("Level '{}' names scene {} (sceneToLoad), which is not in the build list",
                       level.levelName, level.sceneToLoad);
    return false;
}

bool ResultScreenExits::LoadLevelSelection() {
    MenuHandOver::UIViewToLoad = MenuHandOver::kLevelSelectionView;
    return static_cast<bool>(engine::World::Get().LoadScene(KelmoConstants::SceneNames::MainScene));
}

}  // namespace Script::LicenseLevel
