#pragma once
// GearHelperCondition: fulfilled when the car's gear (-1 reverse, 0 neutral, 1 and up
// forward) compares with compareValue: LesserThan, GreaterThan, EqualsTo; NotEqualsTo gives false.

#include "hints/PlayerGameManagerGamePlayHelperCondition.h"

class GearHelperCondition : public PlayerGameManagerGamePlayHelperCondition {
public:

    bool Condition(GHelperCondition<Watch>& condition) override;

    static void Describe(engine::Fields<GearHelperCondition>& f);
};
