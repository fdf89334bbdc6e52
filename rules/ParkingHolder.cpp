/*
 * Registers the list of parking groups under the name myParking, its one described field.
 */
#include "rules/ParkingHolder.h"

#include "engine/core/ComponentRegistry.h"

namespace Script::TrafficRuleSystem {

void ParkingHolder::Describe(engine::Fields<ParkingHolder>& f) {
    f("myParking", &ParkingHolder::myParking);
}

ZEN_COMPONENT(ParkingHolder);

}  // namespace Script::TrafficRuleSystem
