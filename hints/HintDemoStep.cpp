/*
 * Binds a demonstration step's time, action and value to their reflected names.
 */
#include "hints/HintDemoStep.h"

#include "engine/core/Reflection.h"

void HintDemoStep::Describe(engine::Fields<HintDemoStep>& f) {
    f("t", &HintDemoStep::t);
    f("action", &HintDemoStep::action);
    f("value", &HintDemoStep::value);
}
