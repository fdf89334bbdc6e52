#pragma once
// CameraHelper: a hint that watches the driving camera. Its hand and text appear when it shows and go when
// it is removed.

#include "hints/CameraHelperCondition.h"
#include "hints/GamePlayHelper.h"

class GamePlayHelperExtrasController;

class CameraHelper : public GamePlayHelper<CameraHelperCondition::Watch, GamePlayHelperExtrasController> {
public:
    CameraHelper();

    void SingleHelpCall() override;
    void Help() override;
    void StopHelp(Transition transition) override;

    static void Describe(engine::Fields<CameraHelper>& f);
};
