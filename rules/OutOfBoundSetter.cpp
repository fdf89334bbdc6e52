/*
 * Describes only the tag to compare with; hasHit is run-time state and stays out.
 */
#include "rules/OutOfBoundSetter.h"

#include "engine/core/ComponentRegistry.h"

namespace Script::TrafficRuleSystem {

void OutOfBoundSetter::Describe(engine::Fields<OutOfBoundSetter>& f) {
    f("cannotHitTag", &OutOfBoundSetter::cannotHitTag);
}

ZEN_COMPONENT(OutOfBoundSetter);

}  // namespace Script::TrafficRuleSystem
