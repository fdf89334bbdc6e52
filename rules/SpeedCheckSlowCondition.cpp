/*
 * Tests the car's current speed against an authored bound, which itself no longer counts as too
 * slow.
 */
#include "rules/SpeedCheckSlowCondition.h"

#include "engine/core/Reflection.h"
#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

bool SpeedCheckSlowCondition::SatisfiedCondition(PlayerGameManager& m) const {
    // With requiredSpeed 20, a speed of 19 gives true and 20 gives false.
    return requiredSpeed > static_cast<float>(m.CurrentSpeed());
}

ZEN_ASSET(SpeedCheckSlowCondition);

}  // namespace Script::TrafficRuleSystem

void Script::TrafficRuleSystem::SpeedCheckSlowCondition::Describe(engine::Fields<SpeedCheckSlowCondition>& f) {
    f.Inherit<TriggerConditions>();
    f("requiredSpeed", &SpeedCheckSlowCondition::requiredSpeed);
}
