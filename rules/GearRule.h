#pragma once
// GearRule: compares the gear number (-1 reverse, 0 neutral, 1.. forward) with `gearIndex` by
// numberType.

#include "rules/Rules.h"

namespace Script::TrafficRuleSystem {

class GearRule : public Rules {
public:
    bool EvaluateRules(const PlayerGameManager& manager) const override;
    static void Describe(engine::Fields<GearRule>& f);
};

}  // namespace Script::TrafficRuleSystem
