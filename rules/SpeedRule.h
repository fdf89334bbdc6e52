#pragma once
// SpeedRule: compares the rounded speed per hour with `speed` by numberType.

#include "rules/Rules.h"

namespace Script::TrafficRuleSystem {

class SpeedRule : public Rules {
public:
    bool EvaluateRules(const PlayerGameManager& manager) const override;
    static void Describe(engine::Fields<SpeedRule>& f);
};

}  // namespace Script::TrafficRuleSystem
