#pragma once
// SideLightHelperCondition: fulfilled when the car's turn-signal state is sideLightState.

#include "hints/PlayerGameManagerGamePlayHelperCondition.h"
#include "core/TurnsStates.h"

class SideLightHelperCondition : public PlayerGameManagerGamePlayHelperCondition {
public:
    TurnsStates sideLightState = TurnsStates::Left;

    bool Condition(GHelperCondition<Watch>& condition) override;

    static void Describe(engine::Fields<SideLightHelperCondition>& f);
};
