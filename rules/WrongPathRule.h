#pragma once
// WrongPathRule: no test at all; the rule is kept exactly when conditionToBeCorrect is set. A zone
// listing one with conditionToBeCorrect false fails as soon as it is tested (a road the car must
// not take); with it set the rule never fails.

#include "rules/Rules.h"

namespace Script::TrafficRuleSystem {

class WrongPathRule : public Rules {
public:
    bool EvaluateRules(const PlayerGameManager& manager) const override;
    static void Describe(engine::Fields<WrongPathRule>& f);
};

}  // namespace Script::TrafficRuleSystem
