/*
 * Passes when the manager's contact flag equals conditionToBeCorrect, so the same rule can demand
 * contact or its absence; it describes no extra fields.
 */
#include "rules/OutOfBoundRule.h"

#include "engine/core/Reflection.h"
#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

bool OutOfBoundRule::EvaluateRules(const PlayerGameManager& manager) const {
    return manager.OutOfBound() == conditionToBeCorrect;
}

ZEN_ASSET(OutOfBoundRule);

}  // namespace Script::TrafficRuleSystem

void Script::TrafficRuleSystem::OutOfBoundRule::Describe(engine::Fields<OutOfBoundRule>& f) {
    f.Inherit<Rules>();
}
