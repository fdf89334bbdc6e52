#pragma once
// ParkingPlacementCalculator: sits on the car and answers "do all corner sensors touch the bay
// markings?" for the parking bays. An empty sensor list counts as inside; a sensor reference that
// names nothing counts as outside (the car cannot prove that corner is in), and is logged once.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "rules/ParkingPlacementTriggerHandler.h"

namespace Script::TrafficRuleSystem {

class ParkingPlacementCalculator : public engine::Component {
public:
    std::vector<engine::Ref<ParkingPlacementTriggerHandler>> parkingPlacementTriggerHandler;
    // Result of the last AllTriggerCondition().
    bool allTriggerCondition = false;

    // Every sensor reports HasEntered; the result is also kept in allTriggerCondition.
    bool AllTriggerCondition();

    static void Describe(engine::Fields<ParkingPlacementCalculator>& f);

private:
    bool reportedMissing_ = false;
};

}  // namespace Script::TrafficRuleSystem
