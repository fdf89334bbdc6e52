/*
 * Shows the hand when the hint begins and removes it when the hint stops; the waiting call does
 * nothing.
 */
#include "hints/PlayerGameManagerHelper.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "hints/GamePlayHelperExtrasController.h"

PlayerGameManagerHelper::PlayerGameManagerHelper() { childName = "HelperHand"; }

void PlayerGameManagerHelper::SingleHelpCall() { ShowHand(); }

void PlayerGameManagerHelper::Help() {}

void PlayerGameManagerHelper::StopHelp(Transition transition) {
    RemoveHand();
    // The hand is removed before the transition runs; an empty transition is skipped.
    if (transition) transition();
}

void PlayerGameManagerHelper::Describe(engine::Fields<PlayerGameManagerHelper>& f) { f.Inherit<GamePlayHelper>(); }

ZEN_COMPONENT(PlayerGameManagerHelper);
