/*
 * Supplies the show, poll and remove steps that GamePlayHelper calls on a camera hint; the visible
 * work goes through the base's hand methods.
 */
#include "hints/CameraHelper.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "hints/GamePlayHelperExtrasController.h"

CameraHelper::CameraHelper() { childName = ""; }

void CameraHelper::SingleHelpCall() { ShowHand(); }

void CameraHelper::Help() {}

// The hand goes first, so stopHelpEvent fires after its removal; without the transition call the
// next hint would not start.
void CameraHelper::StopHelp(Transition transition) {
    RemoveHand();
    if (transition) transition();
}

void CameraHelper::Describe(engine::Fields<CameraHelper>& f) { f.Inherit<GamePlayHelper>(); }

ZEN_COMPONENT(CameraHelper);
