/*
 * Holds the steps that the trigger kinds share. Entry stores the telemetry in playerGameManager,
 * EvaluateCondition reads it from there and exit clears it, so an override of OnTriggerEnter must
 * store it before judging. Volumes influence each other through isAvailable, which
 * ChangeAvailabilityState writes directly.
 */
#include "rules/TriggerHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider.h"
#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

// Tags must match exactly, and an empty colliderHitTag matches nothing.
bool TriggerHandler::IsHit(const engine::Collider& other) const {
    return std::find(colliderHitTag.begin(), colliderHitTag.end(), other.tag()) != colliderHitTag.end();
}

void TriggerHandler::OnTriggerEnter(engine::Collider& other) {
    if (IsHit(other)) playerGameManager = other.GetComponent<PlayerGameManager>();
}

void TriggerHandler::OnTriggerExit(engine::Collider& other) {
    if (!IsHit(other)) return;
    // Cleared before the hook runs, so OnTriggerExitHandler cannot read the car that left.
    playerGameManager = nullptr;
    OnTriggerExitHandler();
}

bool TriggerHandler::EvaluateCondition() {
    // Cleared first so that a call without a car returns false and not the previous result.
    conditionSatisfied = false;
    if (PlayerGameManager* m = playerGameManager.Get()) {
        for (const engine::AssetRef<TriggerConditions>& c : conditionList) {
            // Conditions after the first that holds are not evaluated, so list order matters for
            // those that change the telemetry.
            if (c && c->SatisfiedCondition(*m)) {
                conditionSatisfied = true;
                break;
            }
        }
    }
    return conditionSatisfied;
}

void TriggerHandler::ChangeAvailabilityState(const std::vector<engine::Ref<TriggerHandler>>& toOpen,
                                             const std::vector<engine::Ref<TriggerHandler>>& toClose) {
    for (const engine::Ref<TriggerHandler>& h : toOpen)
        if (TriggerHandler* t = h.Get()) t->isAvailable = true;
    // A handler in both lists ends closed.
    for (const engine::Ref<TriggerHandler>& h : toClose)
        if (TriggerHandler* t = h.Get()) t->isAvailable = false;
}

void TriggerHandler::Describe(engine::Fields<TriggerHandler>& f) {
    f("conditionList", &TriggerHandler::conditionList);
    f("colliderHitTag", &TriggerHandler::colliderHitTag);
    f("isAvailable", &TriggerHandler::isAvailable);
}

}  // namespace Script::TrafficRuleSystem
