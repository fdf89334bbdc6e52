#include "rules/OutOfBoundRule.h"

#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

bool OutOfBoundRule::EvaluateRules(const PlayerGameManager& manager) const {
    return manager.OutOfBound() == conditionToBeCorrect;
}

ZEN_ASSET(OutOfBoundRule);

}  // namespace Script::TrafficRuleSystem
