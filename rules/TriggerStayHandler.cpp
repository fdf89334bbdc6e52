/*
 * Judges the car on each stay callback with the telemetry stored by the base entry handling, so a
 * lasting fault is logged again every step.
 */
#include "rules/TriggerStayHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

void TriggerStayHandler::OnTriggerStay(engine::Collider& /*other*/) {
    // isAvailable is not read, so a closed volume alone fails nobody here.
    if (playerGameManager && EvaluateCondition()) OnGameOver(playerGameManager.Get());
}

void TriggerStayHandler::OnGameOver(PlayerGameManager* /*m*/) {
    engine::Log::Error("Game Over");
}

ZEN_COMPONENT(TriggerStayHandler);

}  // namespace Script::TrafficRuleSystem

void Script::TrafficRuleSystem::TriggerStayHandler::Describe(engine::Fields<TriggerStayHandler>& f) {
    f.Inherit<TriggerHandler>();
}
