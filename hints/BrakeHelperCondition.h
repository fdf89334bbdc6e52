#pragma once
// BrakeHelperCondition: fulfilled when (brake pressed) equals toSatisfyCondition while
// the car stands (its rounded speed is 0 or less): braking to a stop, not merely braking.

#include "hints/PlayerGameManagerGamePlayHelperCondition.h"

class BrakeHelperCondition : public PlayerGameManagerGamePlayHelperCondition {
public:

    bool Condition(GHelperCondition<Watch>& condition) override;

    static void Describe(engine::Fields<BrakeHelperCondition>& f);
};
