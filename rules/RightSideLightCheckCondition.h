#pragma once
// RightSideLightCheckCondition: true while the right indicator is on.

#include "rules/TriggerConditions.h"

namespace Script::TrafficRuleSystem {

class RightSideLightCheckCondition : public TriggerConditions {
public:
    bool SatisfiedCondition(PlayerGameManager& m) const override;
    static void Describe(engine::Fields<RightSideLightCheckCondition>& f);
};

}  // namespace Script::TrafficRuleSystem
