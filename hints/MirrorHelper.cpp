/*
 * Shows the hand when help begins, removes it when help stops, and logs each call; the repeated
 * waiting call does nothing else.
 */
#include "hints/MirrorHelper.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "hints/GamePlayHelperExtrasController.h"

MirrorHelper::MirrorHelper() { childName = ""; }

void MirrorHelper::SingleHelpCall() {
    ShowHand();
    engine::Log::Info("First Helping:{}", name());
}

void MirrorHelper::Help() { engine::Log::Info("Helping:{}", name()); }

void MirrorHelper::StopHelp(Transition transition) {
    RemoveHand();
    engine::Log::Info("Helping Stopped:{}", name());
    // Runs after the hand has been removed, and only when the caller passed a transition.
    if (transition) transition();
}

void MirrorHelper::Describe(engine::Fields<MirrorHelper>& f) { f.Inherit<GamePlayHelper>(); }

ZEN_COMPONENT(MirrorHelper);
