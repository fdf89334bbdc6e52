/*
 * Registers the three authored settings by name; _currentTime is not among them, so it starts from
 * its default of zero.
 */
#include "rules/ObjectRotator.h"

#include "engine/core/ComponentRegistry.h"

namespace Script::TrafficRuleSystem {

void ObjectRotator::Describe(engine::Fields<ObjectRotator>& f) {
    f("rotator", &ObjectRotator::rotator);
    f("rotationObject", &ObjectRotator::rotationObject);
    f("duration", &ObjectRotator::duration);
}

ZEN_COMPONENT(ObjectRotator);

}  // namespace Script::TrafficRuleSystem
