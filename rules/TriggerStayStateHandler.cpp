/*
 * Applies its lists on entry and leaves the judging to the stay callback, which works on the car
 * that the base entry handling stored.
 */
#include "rules/TriggerStayStateHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

void TriggerStayStateHandler::OnTriggerEnter(engine::Collider& other) {
    TriggerHandler::OnTriggerEnter(other);
    // The lists are applied for any collider, even when the base call took no car.
    ChangeAvailabilityState(toOpenTriggerList, toCloseTriggerList);
}

void TriggerStayStateHandler::OnTriggerStay(engine::Collider& /*other*/) {
    // The flag is read every step, so a volume closed by another handler while the car is inside
    // fails it on the next step.
    if (playerGameManager && (!isAvailable || EvaluateCondition())) OnGameOver(playerGameManager.Get());
}

void TriggerStayStateHandler::OnGameOver(PlayerGameManager* /*m*/) {
    engine::Log::Error("Game Over: {}", gameObject().name());
}

void TriggerStayStateHandler::Describe(engine::Fields<TriggerStayStateHandler>& f) {
    f.Inherit<TriggerHandler>();
    f("toOpenTriggerList", &TriggerStayStateHandler::toOpenTriggerList);
    f("toCloseTriggerList", &TriggerStayStateHandler::toCloseTriggerList);
}

ZEN_COMPONENT(TriggerStayStateHandler);

}  // namespace Script::TrafficRuleSystem
