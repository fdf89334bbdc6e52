#pragma once
// HintDemoStep: one input of a hint's demonstration, for the tutorial autopilot: `t` seconds
// after the hint appears, the driver action `action` takes `value` (held until changed), as an
// input script entry would. "MirrorView" taps the mirror whose id is the value.

#include <string>

#include "engine/core/ReflectionFwd.h"

struct HintDemoStep {
    float t = 0.0f;  ///< seconds after the hint appears, >= 0
    std::string action;
    float value = 0.0f;

    static void Describe(engine::Fields<HintDemoStep>& f);
};
