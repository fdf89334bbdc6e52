/*
 * Tests the car's current speed against an authored lower bound, which itself counts as too fast.
 */
#include "rules/SpeedCheckFastCondition.h"

#include "engine/core/Reflection.h"
#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

bool SpeedCheckFastCondition::SatisfiedCondition(PlayerGameManager& m) const {
    // With requiredSpeed 50, a speed of 50 gives true and 49 gives false.
    return requiredSpeed <= static_cast<float>(m.CurrentSpeed());
}

ZEN_ASSET(SpeedCheckFastCondition);

}  // namespace Script::TrafficRuleSystem

void Script::TrafficRuleSystem::SpeedCheckFastCondition::Describe(engine::Fields<SpeedCheckFastCondition>& f) {
    f.Inherit<TriggerConditions>();
    f("requiredSpeed", &SpeedCheckFastCondition::requiredSpeed);
}
