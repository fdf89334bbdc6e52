/*
 * Folds the car's corner sensors into one yes or no. The sensors measure themselves; this code
 * reads only their stored answers, so its result is as old as their last Measure.
 */
#include "rules/ParkingPlacementCalculator.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace Script::TrafficRuleSystem {

bool ParkingPlacementCalculator::AllTriggerCondition() {
    bool all = true;
    for (const engine::Ref<ParkingPlacementTriggerHandler>& ref : parkingPlacementTriggerHandler) {
        const ParkingPlacementTriggerHandler* sensor = ref.Get();
        if (!sensor) {
            // Parking bays ask again on every physics step, so without this flag one empty
            // reference would flood the log.
            if (!reportedMissing_) {
                engine::Log::Error(
                    "ParkingPlacementCalculator on '{}': a corner sensor of parkingPlacementTriggerHandler "
                    "names "
                    "nothing, so the car never counts as inside a bay; fix the sensor list of the vehicle",
                    name());
                reportedMissing_ = true;
            }
            all = false;
            break;
        }
        if (!sensor->HasEntered()) {
            all = false;
            break;
        }
    }
    // Reached after an early break too, so the stored copy never keeps a stale true.
    allTriggerCondition = all;
    return all;
}

void ParkingPlacementCalculator::Describe(engine::Fields<ParkingPlacementCalculator>& f) {
    f("parkingPlacementTriggerHandler", &ParkingPlacementCalculator::parkingPlacementTriggerHandler);
}

ZEN_COMPONENT(ParkingPlacementCalculator);

}  // namespace Script::TrafficRuleSystem
