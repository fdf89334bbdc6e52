#pragma once
// SideLightInputHandler: stands for an indicator lever; the on-screen layout listens to the
// lever through it.

#include "controls/SideLightAnimator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class SideLightInputHandler : public engine::Component {
public:
    engine::Ref<SideLightAnimator> sideLightAnimator;

    static void Describe(engine::Fields<SideLightInputHandler>& f);
};
