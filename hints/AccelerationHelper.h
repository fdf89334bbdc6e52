#pragma once
// AccelerationHelper: fulfilled when the car's speed (whole units per hour, as the rules
// round it) compares with compareValue as valueCompareType says: LesserThan speed < value,
// GreaterThan speed > value, EqualsTo equal. NotEqualsTo is not a speed comparison: it is logged
// and throws std::logic_error, which ends the hint's evaluation.

#include "hints/PlayerGameManagerGamePlayHelperCondition.h"

class AccelerationHelper : public PlayerGameManagerGamePlayHelperCondition {
public:

    bool Condition(GHelperCondition<Watch>& condition) override;

    static void Describe(engine::Fields<AccelerationHelper>& f);
};
