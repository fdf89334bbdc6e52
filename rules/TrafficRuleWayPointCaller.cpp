/*
 * Reports tagged colliders entering a route gate and closes the gate when they leave. Entry raises
 * the event whether the gate is open or closed, leaving the judgement to the listener, while exit
 * changes isAvailable directly.
 */
#include "rules/TrafficRuleWayPointCaller.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "rules/LevelServices.h"
#include "rules/ParkingPoints.h"

namespace Script::TrafficRuleSystem {

void TrafficRuleWayPointCaller::OnTriggerEnter(engine::Collider& other) {
    if (other.tag() == triggerTag) OnEnterEvent.Raise(id);
}

void TrafficRuleWayPointCaller::OnTriggerExit(engine::Collider& other) {
    // Closing waits for the exit, so the gate's state at entry is still there to be judged.
    if (other.tag() == triggerTag && !LevelServices::HasViolatedARule()) isAvailable = false;
}

void TrafficRuleWayPointCaller::Describe(engine::Fields<TrafficRuleWayPointCaller>& f) {
    // "id" names the component itself in content, so the gate number is authored as "gateId".
    f("gateId", &TrafficRuleWayPointCaller::id);
    // The starting state and the one restored by a reset are authored separately, so they may
    // differ.
    f("isAvailable", &TrafficRuleWayPointCaller::isAvailable);
    f("defaultState", &TrafficRuleWayPointCaller::defaultState);
    f("trafficRuleWayPointCallerToOpen", &TrafficRuleWayPointCaller::trafficRuleWayPointCallerToOpen);
    f("outerObjectToEnable", &TrafficRuleWayPointCaller::outerObjectToEnable);
    f("outerObjectToDisable", &TrafficRuleWayPointCaller::outerObjectToDisable);
    f("outerObjectToModify", &TrafficRuleWayPointCaller::outerObjectToModify);
    f("parkingPointObj", &TrafficRuleWayPointCaller::parkingPointObj);
    f("triggerTag", &TrafficRuleWayPointCaller::triggerTag);
}

ZEN_COMPONENT(TrafficRuleWayPointCaller);

}  // namespace Script::TrafficRuleSystem
