/*
 * Answers at each call whether the bay's finished state matches the authored expectation,
 * remembering only that a missing bay was already logged.
 */
#include "rules/InteractiveBarrierStateCondition.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace Script::TrafficRuleSystem {

bool InteractiveBarrierStateCondition::ConditionChecker() {
    const ParkingPoints* bay = myParkingPoint.Get();
    if (!bay) {
        if (!reportedMissing_) {
            engine::Log::Error(
                "InteractiveBarrierStateCondition on '{}': myParkingPoint names no parking bay, so the "
                "barrier never reacts to parking; set the bay before the barrier",
                name());
            reportedMissing_ = true;
        }
        // A missing bay does not count as an unfinished one, so this is false even when
        // checkCondition is false.
        return false;
    }
    // With checkCondition false this holds until the bay is finished and then stops holding.
    return bay->IsParkedFinished() == checkCondition;
}

void InteractiveBarrierStateCondition::Describe(engine::Fields<InteractiveBarrierStateCondition>& f) {
    f("checkCondition", &InteractiveBarrierStateCondition::checkCondition);
    f("myParkingPoint", &InteractiveBarrierStateCondition::myParkingPoint);
}

ZEN_COMPONENT(InteractiveBarrierStateCondition);

}  // namespace Script::TrafficRuleSystem
