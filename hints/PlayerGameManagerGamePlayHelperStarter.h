#pragma once
// PlayerGameManagerGamePlayHelperStarter: starts a chain whose first hint is a telemetry hint.

#include "hints/PlayerGameManagerGamePlayHelperCondition.h"
#include "hints/GamePlayHelperStarter.h"

class PlayerGameManagerGamePlayHelperStarter : public GamePlayHelperStarter<PlayerGameManagerGamePlayHelperCondition::Watch> {
public:
    static void Describe(engine::Fields<PlayerGameManagerGamePlayHelperStarter>& f);
};
