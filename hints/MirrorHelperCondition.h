#pragma once
// MirrorHelperCondition: the base of the hint conditions that watch the mirror control of the driving screen.

#include "controls/MirrorInputHandler.h"
#include "hints/GamePlayHelperCondition.h"

class MirrorHelperCondition : public GamePlayHelperCondition<MirrorInputHandler> {
public:
    using Watch = MirrorInputHandler;
};
