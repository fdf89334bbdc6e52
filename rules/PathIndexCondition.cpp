/*
 * Keeps its count in the player manager rather than in the asset, so evaluating it has a side
 * effect even when the result is false.
 */
#include "rules/PathIndexCondition.h"

#include "engine/core/Reflection.h"
#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

bool PathIndexCondition::SatisfiedCondition(PlayerGameManager& m) const {
    // With myIndexToSatisfy 3, a counter at 2 becomes 3 and gives true; the next call makes it 4
    // and gives false.
    return ++m.CurrentIndex == myIndexToSatisfy;
}

ZEN_ASSET(PathIndexCondition);

}  // namespace Script::TrafficRuleSystem

void Script::TrafficRuleSystem::PathIndexCondition::Describe(engine::Fields<PathIndexCondition>& f) {
    f.Inherit<TriggerConditions>();
    f("myIndexToSatisfy", &PathIndexCondition::myIndexToSatisfy);
}
