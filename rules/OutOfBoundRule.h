#pragma once
// OutOfBoundRule: whether the vehicle's last trigger contact was with an obstacle.

#include "rules/Rules.h"

namespace Script::TrafficRuleSystem {

class OutOfBoundRule : public Rules {
public:
    bool EvaluateRules(const PlayerGameManager& manager) const override;
    static void Describe(engine::Fields<OutOfBoundRule>& f);
};

}  // namespace Script::TrafficRuleSystem
