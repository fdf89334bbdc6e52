/*
 * Sets up the level scene in a fixed order from a single Start: the level index is set, the layout
 * is loaded, and then the parking controller gathers its managers. A missing reference is logged
 * and skips only its own step.
 */
#include "progression/LevelCallHierarchyHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace Script::LicenseLevel {

void LevelCallHierarchyHandler::Start() {
    if (LevelIndexChecker* checker = levelIndexChecker.Get()) {
        checker->SetLevelIndex();
        checker->LoadLevel();
    } else {
        engine::Log::Error(
            "LevelCallHierarchyHandler on '{}' has no levelIndexChecker, so no level layout is built",
            name());
    }
    // Kept after LoadLevel, so the gathering does not run ahead of the layout step.
    if (auto* parking = parkingPointManagerController.Get())
        parking->GetAllManager();
    else
        engine::Log::Error(
            "LevelCallHierarchyHandler on '{}' has no parkingPointManagerController, so parking cannot "
            "complete the level",
            name());
}

void LevelCallHierarchyHandler::Describe(engine::Fields<LevelCallHierarchyHandler>& f) {
    f("levelIndexChecker", &LevelCallHierarchyHandler::levelIndexChecker);
    f("parkingPointManagerController", &LevelCallHierarchyHandler::parkingPointManagerController);
}

ZEN_COMPONENT(LevelCallHierarchyHandler);

}  // namespace Script::LicenseLevel
