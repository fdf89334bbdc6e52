#pragma once
// SpeedCheckSlowCondition: true when the rounded speed per hour is below requiredSpeed (too slow).

#include "rules/TriggerConditions.h"

namespace Script::TrafficRuleSystem {

class SpeedCheckSlowCondition : public TriggerConditions {
public:
    // Speed per hour below which the car counts as too slow.
    float requiredSpeed = 0.0f;

    bool SatisfiedCondition(PlayerGameManager& m) const override;
    static void Describe(engine::Fields<SpeedCheckSlowCondition>& f);
};

}  // namespace Script::TrafficRuleSystem
