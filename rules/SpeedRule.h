#pragma once
// SpeedRule: compares the rounded speed per hour with `speed` by numberType.

#include <vector>

#include "rules/Rules.h"

namespace Script::TrafficRuleSystem {

class SpeedRule : public Rules {
public:
    bool EvaluateRules(const PlayerGameManager& manager) const override;
    // The limit a stretch's rules set: the lowest speed rule that fails above a speed
    // ("GreaterThan n must be false"); 0 when there is none.
    static int LimitOf(const std::vector<engine::AssetRef<Rules>>& rules);
    // Whether the rules ask for a standstill: a speed rule "LesserThan n must be true" with n <= 2.
    static bool AsksToStop(const std::vector<engine::AssetRef<Rules>>& rules);
    static void Describe(engine::Fields<SpeedRule>& f);
};

}  // namespace Script::TrafficRuleSystem
