#pragma once
// BrakeCheckCondition: true when the brake state equals `condition` (pressed when set).

#include "rules/TriggerConditions.h"

namespace Script::TrafficRuleSystem {

class BrakeCheckCondition : public TriggerConditions {
public:
    bool SatisfiedCondition(PlayerGameManager& m) const override;
    static void Describe(engine::Fields<BrakeCheckCondition>& f);
};

}  // namespace Script::TrafficRuleSystem
