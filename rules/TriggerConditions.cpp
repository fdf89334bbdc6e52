/*
 * Exposes to the engine's reflection the authored values that the condition kinds compare the
 * telemetry with.
 */
#include "rules/TriggerConditions.h"

#include "engine/core/Reflection.h"

namespace Script::TrafficRuleSystem {

void TriggerConditions::Describe(engine::Fields<TriggerConditions>& f) {
    f("condition", &TriggerConditions::condition);
    f("numberType", &TriggerConditions::numberType);
    f("gearIndex", &TriggerConditions::gearIndex);
}

}  // namespace Script::TrafficRuleSystem
