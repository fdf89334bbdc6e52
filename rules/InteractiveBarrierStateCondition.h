#pragma once
// InteractiveBarrierStateCondition: a barrier's condition on the parking bay before it. It holds
// when the bay's finished state equals checkCondition, so with checkCondition set the barrier
// opens once the bay is finished (and, since a bay stays finished through a reset, stays open).

#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "rules/ParkingPoints.h"
#include "rules/StateCondition.h"

namespace Script::TrafficRuleSystem {

class InteractiveBarrierStateCondition : public StateCondition {
public:
    bool checkCondition = false;
    engine::Ref<ParkingPoints> myParkingPoint;

    // A missing bay never holds (logged once).
    bool ConditionChecker() override;

    static void Describe(engine::Fields<InteractiveBarrierStateCondition>& f);

private:
    bool reportedMissing_ = false;
};

}  // namespace Script::TrafficRuleSystem
