#include "rules/SpeedRule.h"

#include "engine/core/Reflection.h"
#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

bool SpeedRule::EvaluateRules(const PlayerGameManager& manager) const {
    return CompareByNumberType(manager.CurrentSpeed(), speed, "speed") == conditionToBeCorrect;
}

ZEN_ASSET(SpeedRule);

}  // namespace Script::TrafficRuleSystem

void Script::TrafficRuleSystem::SpeedRule::Describe(engine::Fields<SpeedRule>& f) {
    f.Inherit<Rules>();
}
