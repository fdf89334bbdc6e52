#pragma once
// SideLightRule: the indicator on the named side. With no indicator on, or with the hazard
// lights on, the rule is broken whatever conditionToBeCorrect says: an indicator must be on. So
// "Left, must be true" asks for the left indicator and "Left, must be false" for the right one.

#include "rules/ESideLightCheck.h"
#include "rules/Rules.h"

namespace Script::TrafficRuleSystem {

class SideLightRule : public Rules {
public:
    ESideLightCheck sideLightCheck = ESideLightCheck::Left;

    bool EvaluateRules(const PlayerGameManager& manager) const override;
    static void Describe(engine::Fields<SideLightRule>& f);
};

}  // namespace Script::TrafficRuleSystem
