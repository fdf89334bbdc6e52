#pragma once
// MirrorHelper: a hint that watches the mirror control. Its hand and text appear when it shows and go when
// it is removed; it logs "First Helping:", "Helping:" (every waiting frame) and
// "Helping Stopped:" with its object's name.

#include "hints/MirrorHelperCondition.h"
#include "hints/GamePlayHelper.h"

class GamePlayHelperExtrasController;

class MirrorHelper : public GamePlayHelper<MirrorHelperCondition::Watch, GamePlayHelperExtrasController> {
public:
    MirrorHelper();

    void SingleHelpCall() override;
    void Help() override;
    void StopHelp(Transition transition) override;

    static void Describe(engine::Fields<MirrorHelper>& f);
};
