#pragma once
// PlayerGameManagerHelper: a hint that watches the car's telemetry. Its hand and text appear when it shows and go when
// it is removed.

#include "hints/PlayerGameManagerGamePlayHelperCondition.h"
#include "hints/GamePlayHelper.h"

class GamePlayHelperExtrasController;

class PlayerGameManagerHelper : public GamePlayHelper<PlayerGameManagerGamePlayHelperCondition::Watch, GamePlayHelperExtrasController> {
public:
    PlayerGameManagerHelper();

    void SingleHelpCall() override;
    void Help() override;
    void StopHelp(Transition transition) override;

    static void Describe(engine::Fields<PlayerGameManagerHelper>& f);
};
