#pragma once
// MirrorHelperStarter: starts a chain whose first hint is a mirror hint.

#include "hints/MirrorHelperCondition.h"
#include "hints/GamePlayHelperStarter.h"

class MirrorHelperStarter : public GamePlayHelperStarter<MirrorHelperCondition::Watch> {
public:
    static void Describe(engine::Fields<MirrorHelperStarter>& f);
};
