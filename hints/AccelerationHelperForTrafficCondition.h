#pragma once
// AccelerationHelperForTrafficCondition: fulfilled when the light's green lamp being lit (isGreen)
// equals toSatisfyCondition: waiting for green.

#include "hints/AccelerationHelperForTrafficLight.h"

class AccelerationHelperForTrafficCondition : public AccelerationHelperForTrafficLight {
public:

    bool Condition(GHelperCondition<Watch>& condition) override;

    static void Describe(engine::Fields<AccelerationHelperForTrafficCondition>& f);
};
