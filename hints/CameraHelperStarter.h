#pragma once
// CameraHelperStarter: starts a chain whose first hint is a camera hint.

#include "hints/CameraHelperCondition.h"
#include "hints/GamePlayHelperStarter.h"

class CameraHelperStarter : public GamePlayHelperStarter<CameraHelperCondition::Watch> {
public:
    static void Describe(engine::Fields<CameraHelperStarter>& f);
};
