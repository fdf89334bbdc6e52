#pragma once
// SteeringHelperCondition: fulfilled when the steering sensor's isRotating (measured in
// tutorial levels only) equals toSatisfyCondition.

#include "hints/PlayerGameManagerGamePlayHelperCondition.h"

class SteeringHelperCondition : public PlayerGameManagerGamePlayHelperCondition {
public:

    bool Condition(GHelperCondition<Watch>& condition) override;

    static void Describe(engine::Fields<SteeringHelperCondition>& f);
};
