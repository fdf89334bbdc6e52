#pragma once
// SpeedCheckFastCondition: true when the rounded speed per hour is requiredSpeed or more (too fast).

#include "rules/TriggerConditions.h"

namespace Script::TrafficRuleSystem {

class SpeedCheckFastCondition : public TriggerConditions {
public:
    // Speed per hour from which the car counts as too fast.
    float requiredSpeed = 0.0f;

    bool SatisfiedCondition(PlayerGameManager& m) const override;
    static void Describe(engine::Fields<SpeedCheckFastCondition>& f);
};

}  // namespace Script::TrafficRuleSystem
