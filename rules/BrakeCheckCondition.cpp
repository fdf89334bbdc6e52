/*
 * Compares the manager's brake state with the inherited `condition`, so one class serves both
 * cases: with `condition` false it is satisfied while HasBraked() is false.
 */
#include "rules/BrakeCheckCondition.h"

#include "engine/core/Reflection.h"
#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

bool BrakeCheckCondition::SatisfiedCondition(PlayerGameManager& m) const {
    return m.HasBraked() == condition;
}

ZEN_ASSET(BrakeCheckCondition);

}  // namespace Script::TrafficRuleSystem

void Script::TrafficRuleSystem::BrakeCheckCondition::Describe(engine::Fields<BrakeCheckCondition>& f) {
    f.Inherit<TriggerConditions>();
}
