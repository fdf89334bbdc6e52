#pragma once
// TriggerConditions: one test of the player's telemetry used by the trigger handlers, an asset
// record shared by every handler that lists it. A condition that returns true marks a fault (a
// handler whose condition holds ends the game). The kinds: BrakeCheckCondition, GearCheck,
// LeftSideLightCheckCondition, RightSideLightCheckCondition, SpeedCheckFastCondition,
// SpeedCheckSlowCondition, PathIndexCondition.

#include "engine/core/Assets.h"
#include "engine/core/ReflectionFwd.h"
#include "rules/ENumberType.h"

namespace Script::TrafficRuleSystem {

class PlayerGameManager;

class TriggerConditions : public engine::Asset {
public:
    // Expected value of the brake kind.
    bool condition = false;
    // Comparison of the gear kind.
    ENumberType numberType = ENumberType::GreaterThan;
    // Gear compared by the gear kind: -1 reverse, 0 neutral, 1.. forward.
    int gearIndex = 0;

    // True when the telemetry shows the fault this condition looks for. Takes the telemetry
    // mutably: the path-index kind advances the car's path counter on every evaluation.
    virtual bool SatisfiedCondition(PlayerGameManager& m) const = 0;

    static void Describe(engine::Fields<TriggerConditions>& f);
};

}  // namespace Script::TrafficRuleSystem
