#pragma once
// LeftSideLightCheckCondition: true while the left indicator is on.

#include "rules/TriggerConditions.h"

namespace Script::TrafficRuleSystem {

class LeftSideLightCheckCondition : public TriggerConditions {
public:
    bool SatisfiedCondition(PlayerGameManager& m) const override;
    static void Describe(engine::Fields<LeftSideLightCheckCondition>& f);
};

}  // namespace Script::TrafficRuleSystem
