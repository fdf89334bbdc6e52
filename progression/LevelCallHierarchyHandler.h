#pragma once
// LevelCallHierarchyHandler: builds the chosen level on the game scene's first frame, in this
// order: the level groups are entered by number, the chosen one is activated, and only then is
// the parking controller armed, so that it finds the parking holder of the layout just activated.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "progression/LevelIndexChecker.h"
#include "rules/ParkingPointManagerController.h"

namespace Script::LicenseLevel {

class LevelCallHierarchyHandler : public engine::Component {
public:
    engine::Ref<LevelIndexChecker> levelIndexChecker;
    engine::Ref<TrafficRuleSystem::ParkingPointManagerController> parkingPointManagerController;

    void Start() override;

    static void Describe(engine::Fields<LevelCallHierarchyHandler>& f);
};

}  // namespace Script::LicenseLevel
