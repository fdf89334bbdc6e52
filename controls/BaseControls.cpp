/*
 * Describes the shared input reference to the engine's reflection.
 */
#include "controls/BaseControls.h"

#include "engine/core/Reflection.h"

void BaseControls::Describe(engine::Fields<BaseControls>& f) {
    f("UserInput", &BaseControls::UserInput);
}
