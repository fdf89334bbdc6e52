#pragma once
// LevelGetter: stores the index of a completed level under "levelIndexTitle" (nothing in the game
// reads it back). It listens to the course's level-complete event from its first frame until it
// is disabled.

#include "core/GameEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "rules/ParkingPointManagerController.h"

namespace Script::LicenseLevel {

class LevelGetter : public engine::Component {
public:
    // Authored; not used.
    engine::Ref<TrafficRuleSystem::ParkingPointManagerController> parkingPointManagerController;

    void SaveLevelKey(int levelKey);

    void Start() override;
    void OnDisable() override;

    static void Describe(engine::Fields<LevelGetter>& f);

private:
    engine::Subscription link_;
};

}  // namespace Script::LicenseLevel
