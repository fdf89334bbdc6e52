/*
 * Tests a sphere at the sensor's world position against the chosen layers and stores the answer.
 * Readers get that stored value, so moving the sensor changes nothing for them until the next
 * Measure.
 */
#include "rules/ParkingPlacementTriggerHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace Script::TrafficRuleSystem {

void ParkingPlacementTriggerHandler::Measure() {
    hasEntered_ = engine::Physics::CheckSphere(transform().position(), checkRadius, checkMask);
}

void ParkingPlacementTriggerHandler::Describe(engine::Fields<ParkingPlacementTriggerHandler>& f) {
    f("checkRadius", &ParkingPlacementTriggerHandler::checkRadius);
    f("checkMask", &ParkingPlacementTriggerHandler::checkMask);
}

ZEN_COMPONENT(ParkingPlacementTriggerHandler);

}  // namespace Script::TrafficRuleSystem
