#include "rules/BarrierState.h"

#include "engine/core/ComponentRegistry.h"

namespace Script::TrafficRuleSystem {

ZEN_COMPONENT(BarrierState);

}  // namespace Script::TrafficRuleSystem
