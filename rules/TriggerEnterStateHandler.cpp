/*
 * Applies its lists and judges the entry within one call, relying on the base class to store the
 * car and to clear it on exit.
 */
#include "rules/TriggerEnterStateHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

void TriggerEnterStateHandler::OnTriggerEnter(engine::Collider& other) {
    TriggerHandler::OnTriggerEnter(other);
    // This runs even for a collider whose tag is not listed. A volume in both of its own lists
    // ends closed, because closing comes last.
    ChangeAvailabilityState(toOpenTriggerList, toCloseTriggerList);
    if (playerGameManager && (!isAvailable || EvaluateCondition())) OnGameOver(playerGameManager.Get());
}

void TriggerEnterStateHandler::OnGameOver(PlayerGameManager* /*m*/) {
    engine::Log::Error("game over in: {}", gameObject().name());
}

void TriggerEnterStateHandler::Describe(engine::Fields<TriggerEnterStateHandler>& f) {
    f.Inherit<TriggerHandler>();
    f("toOpenTriggerList", &TriggerEnterStateHandler::toOpenTriggerList);
    f("toCloseTriggerList", &TriggerEnterStateHandler::toCloseTriggerList);
}

ZEN_COMPONENT(TriggerEnterStateHandler);

}  // namespace Script::TrafficRuleSystem
