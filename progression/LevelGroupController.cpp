/*
 * Activates the object of a layout once LevelIndexChecker has picked it, and exposes myLevelIndex,
 * the number it is picked by, to content.
 */
#include "progression/LevelGroupController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace Script::LicenseLevel {

void LevelGroupController::Selected() {
    gameObject().SetActive(true);
}

void LevelGroupController::Describe(engine::Fields<LevelGroupController>& f) {
    f("myLevelIndex", &LevelGroupController::myLevelIndex);
}

ZEN_COMPONENT(LevelGroupController);

}  // namespace Script::LicenseLevel
