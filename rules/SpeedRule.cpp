#include "rules/SpeedRule.h"

#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

bool SpeedRule::EvaluateRules(const PlayerGameManager& manager) const {
    return CompareByNumberType(manager.CurrentSpeed(), speed, "speed") == conditionToBeCorrect;
}

ZEN_ASSET(SpeedRule);

}  // namespace Script::TrafficRuleSystem
