/*
 * Compares the current gear and matches the outcome to the one the rule expects.
 */
#include "rules/GearRule.h"

#include "engine/core/Reflection.h"
#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

bool GearRule::EvaluateRules(const PlayerGameManager& manager) const {
    // With conditionToBeCorrect false the result is inverted: true when the comparison does not
    // hold.
    return CompareByNumberType(manager.GearIndex(), gearIndex, "gear") == conditionToBeCorrect;
}

ZEN_ASSET(GearRule);

}  // namespace Script::TrafficRuleSystem

void Script::TrafficRuleSystem::GearRule::Describe(engine::Fields<GearRule>& f) {
    f.Inherit<Rules>();
}
