/*
 * Holds when the manager's brake state equals the inherited `conditionToBeCorrect`; set to false,
 * the rule demands that HasBraked() be false.
 */
#include "rules/BrakeRule.h"

#include "engine/core/Reflection.h"
#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

bool BrakeRule::EvaluateRules(const PlayerGameManager& manager) const {
    return manager.HasBraked() == conditionToBeCorrect;
}

ZEN_ASSET(BrakeRule);

}  // namespace Script::TrafficRuleSystem

void Script::TrafficRuleSystem::BrakeRule::Describe(engine::Fields<BrakeRule>& f) {
    f.Inherit<Rules>();
}
