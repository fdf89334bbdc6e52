/*
 * Judges an entry at once and applies its effect on other volumes later, from a coroutine.
 * OnTriggerEnter replaces the base version without calling it, and a failed entry returns before
 * StartTime, so neither list is applied.
 */
#include "rules/TriggerEnterHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

void TriggerEnterHandler::OnTriggerEnter(engine::Collider& other) {
    playerGameManager = other.GetComponent<PlayerGameManager>();
    // A closed volume fails without evaluating the conditions, so conditions that change the
    // telemetry do not run then.
    if (!isAvailable || EvaluateCondition()) {
        OnGameOver(playerGameManager.Get());
        return;
    }
    StartCoroutine(StartTime());
}

void TriggerEnterHandler::OnTriggerExit(engine::Collider& /*other*/) {
    isAvailable = false;
    playerGameManager = nullptr;
}

engine::Routine TriggerEnterHandler::StartTime() {
    if (toOpenTriggerList.empty() && toCloseTriggerList.empty()) co_await engine::NextFrame();
    // Leaving does not cancel this wait, so the lists are still applied after the car has gone.
    co_await engine::Seconds(waitTime);
    ChangeAvailabilityState(toOpenTriggerList, toCloseTriggerList);
}

void TriggerEnterHandler::OnGameOver(PlayerGameManager* /*m*/) {
    engine::Log::Error("Game Failed :{}", gameObject().name());
}

void TriggerEnterHandler::Describe(engine::Fields<TriggerEnterHandler>& f) {
    f.Inherit<TriggerHandler>();
    f("toOpenTriggerList", &TriggerEnterHandler::toOpenTriggerList);
    f("toCloseTriggerList", &TriggerEnterHandler::toCloseTriggerList);
    f("waitTime", &TriggerEnterHandler::waitTime);
}

ZEN_COMPONENT(TriggerEnterHandler);

}  // namespace Script::TrafficRuleSystem
