#pragma once
// PathIndexCondition: advances the car's path counter (PlayerGameManager.CurrentIndex) by one
// on every evaluation and is true when the new value equals myIndexToSatisfy. Evaluated in a
// stay handler it therefore counts the physics steps the car spends inside.

#include "rules/TriggerConditions.h"

namespace Script::TrafficRuleSystem {

class PathIndexCondition : public TriggerConditions {
public:
    // Path counter value that marks the fault.
    int myIndexToSatisfy = 0;

    bool SatisfiedCondition(PlayerGameManager& m) const override;
    static void Describe(engine::Fields<PathIndexCondition>& f);
};

}  // namespace Script::TrafficRuleSystem
