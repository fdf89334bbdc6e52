/*
 * Puts up the hint's hand, logs each stage of the help and passes control on through a callback
 * when the hint stops.
 */
#include "hints/TrafficLightVisualControllerHelper.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "hints/GamePlayHelperExtrasController.h"

TrafficLightVisualControllerHelper::TrafficLightVisualControllerHelper() { childName = "HelperHand"; }

void TrafficLightVisualControllerHelper::SingleHelpCall() {
    ShowHand();
    engine::Log::Info("First Helping:{}", name());
}

void TrafficLightVisualControllerHelper::Help() { engine::Log::Info("Helping:{}", name()); }

void TrafficLightVisualControllerHelper::StopHelp(Transition transition) {
    // The hand goes before the transition runs, so whatever the callback starts finds it already
    // removed. An empty transition is skipped.
    RemoveHand();
    engine::Log::Info("Helping Stopped:{}", name());
    if (transition) transition();
}

void TrafficLightVisualControllerHelper::Describe(engine::Fields<TrafficLightVisualControllerHelper>& f) { f.Inherit<GamePlayHelper>(); }

ZEN_COMPONENT(TrafficLightVisualControllerHelper);
