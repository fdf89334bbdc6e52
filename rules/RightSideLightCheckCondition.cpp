/*
 * Leaves the decision to the player manager, which compares the turn state with Right; a missing
 * light source reads as Off and so gives false.
 */
#include "rules/RightSideLightCheckCondition.h"

#include "engine/core/Reflection.h"
#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

bool RightSideLightCheckCondition::SatisfiedCondition(PlayerGameManager& m) const {
    return m.HasRightSideLightOn();
}

ZEN_ASSET(RightSideLightCheckCondition);

}  // namespace Script::TrafficRuleSystem

void Script::TrafficRuleSystem::RightSideLightCheckCondition::Describe(engine::Fields<RightSideLightCheckCondition>& f) {
    f.Inherit<TriggerConditions>();
}
