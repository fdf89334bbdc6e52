/*
 * The verdict is a flag inherited from the base class, so the game manager passed in is never
 * consulted.
 */
#include "rules/WrongPathRule.h"

#include "engine/core/Reflection.h"

namespace Script::TrafficRuleSystem {

bool WrongPathRule::EvaluateRules(const PlayerGameManager& /*manager*/) const {
    return conditionToBeCorrect;
}

ZEN_ASSET(WrongPathRule);

}  // namespace Script::TrafficRuleSystem

void Script::TrafficRuleSystem::WrongPathRule::Describe(engine::Fields<WrongPathRule>& f) {
    f.Inherit<Rules>();
}
