#include "rules/WrongPathRule.h"

namespace Script::TrafficRuleSystem {

bool WrongPathRule::EvaluateRules(const PlayerGameManager& /*manager*/) const {
    return conditionToBeCorrect;
}

ZEN_ASSET(WrongPathRule);

}  // namespace Script::TrafficRuleSystem
