#pragma once
// GearCheck: compares the gear (-1 reverse, 0 neutral, 1.. forward) with gearIndex by numberType
// (strict). An unknown numberType never marks a fault.

#include "rules/TriggerConditions.h"

namespace Script::TrafficRuleSystem {

class GearCheck : public TriggerConditions {
public:
    bool SatisfiedCondition(PlayerGameManager& m) const override;
    static void Describe(engine::Fields<GearCheck>& f);
};

}  // namespace Script::TrafficRuleSystem
