/*
 * Hands the entering car to the stretch's manager and records this zone as the one that armed it.
 * An entry and Rearm both end in the base class's notification, which sends the text and starts
 * the check loop. A player the manager already holds is left in place, along with the zone
 * recorded for it.
 */
#include "rules/RulesEnterChecker.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "rules/PlayerGameManager.h"
#include "rules/RulesManager.h"

namespace Script::TrafficRuleSystem {

void RulesEnterChecker::OnEnterCheck(engine::Collider& other) {
    if (RulesManager* manager = myRulesManager.Get()) {
        if (!manager->PlayerGameManager()) {
            // The search starts at the collider's object and goes up, since the collider may sit
            // below the object that carries the component.
            auto* player = other.GetComponentInParent<Script::TrafficRuleSystem::PlayerGameManager>();
            if (!player)
                engine::Log::Warning(
                    "RulesEnterChecker on '{}': '{}' has no PlayerGameManager on it or above it, so "
                    "the stretch is not checked",
                    gameObject().name(), other.gameObject().name());
            // A failed search stores null here and leaves the armed-by record alone.
            manager->SetPlayerGameManager(player);
            if (player) manager->SetArmedBy(this);
        }
    } else {
        engine::Log::Error(
            "RulesEnterChecker on '{}': no RulesManager, so nothing is checked; set myRulesManager or "
            "put the zone under one",
            gameObject().name());
    }
    onEnterEvent.Invoke();
    // Reached without a manager or player as well, so the text is still sent; the base class skips
    // the loop if there is no manager.
    OnNotificationCall(nullptr, ETrafficRuleState::TrafficRuleSuccess);
}

// Unlike an entry, this neither raises onEnterEvent nor touches _check, so a later trigger entry
// is judged by the flag as it stood.
void RulesEnterChecker::Rearm(Script::TrafficRuleSystem::PlayerGameManager& player) {
    RulesManager* manager = myRulesManager.Get();
    if (!manager || !gameObject().activeInHierarchy()) return;
    if (!manager->PlayerGameManager()) {
        manager->SetPlayerGameManager(&player);
        manager->SetArmedBy(this);
    }
    OnNotificationCall(nullptr, ETrafficRuleState::TrafficRuleSuccess);
}

void RulesEnterChecker::OnResetExtras() {
    if (shouldEnable) gameObject().SetActive(true);
}

void RulesEnterChecker::Describe(engine::Fields<RulesEnterChecker>& f) {
    f.Inherit<RuleChecker>();
    f("onEnterEvent", &RulesEnterChecker::onEnterEvent);
    f("shouldEnable", &RulesEnterChecker::shouldEnable);
}

ZEN_COMPONENT(RulesEnterChecker);

}  // namespace Script::TrafficRuleSystem
