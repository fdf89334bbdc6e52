/*
 * Passes the manager's left indicator state straight through as the condition's result.
 */
#include "rules/LeftSideLightCheckCondition.h"

#include "engine/core/Reflection.h"
#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

bool LeftSideLightCheckCondition::SatisfiedCondition(PlayerGameManager& m) const {
    return m.HasLeftSideLightOn();
}

ZEN_ASSET(LeftSideLightCheckCondition);

}  // namespace Script::TrafficRuleSystem

// Adds no field of its own; what can be authored is what TriggerConditions describes.
void Script::TrafficRuleSystem::LeftSideLightCheckCondition::Describe(engine::Fields<LeftSideLightCheckCondition>& f) {
    f.Inherit<TriggerConditions>();
}
