/*
 * Registers a component whose single described field, sideLightAnimator, refers to the lever it
 * represents.
 */
#include "controls/SideLightInputHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"

ZEN_COMPONENT(SideLightInputHandler);

void SideLightInputHandler::Describe(engine::Fields<SideLightInputHandler>& f) {
    f("sideLightAnimator", &SideLightInputHandler::sideLightAnimator);
}
