/*
 * Registers BarrierState as a component and describes only the fields it inherits from State,
 * adding none.
 */
#include "rules/BarrierState.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"

namespace Script::TrafficRuleSystem {

ZEN_COMPONENT(BarrierState);

}  // namespace Script::TrafficRuleSystem

void Script::TrafficRuleSystem::BarrierState::Describe(engine::Fields<BarrierState>& f) {
    f.Inherit<State>();
}
