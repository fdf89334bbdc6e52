#include "rules/BrakeRule.h"

#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

bool BrakeRule::EvaluateRules(const PlayerGameManager& manager) const {
    return manager.HasBraked() == conditionToBeCorrect;
}

ZEN_ASSET(BrakeRule);

}  // namespace Script::TrafficRuleSystem
