#pragma once
// BrakeRule: whether the brake is pressed.

#include "rules/Rules.h"

namespace Script::TrafficRuleSystem {

class BrakeRule : public Rules {
public:
    bool EvaluateRules(const PlayerGameManager& manager) const override;
    static void Describe(engine::Fields<BrakeRule>& f);
};

}  // namespace Script::TrafficRuleSystem
