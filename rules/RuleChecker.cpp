/*
 * Reduces the trigger contacts of tagged colliders to single enter and exit calls on the subclass,
 * with _check as the gate between them. Subclasses react through the four hooks and use
 * OnNotificationCall to send the text, start the check loop and run a last step of their own.
 */
#include "rules/RuleChecker.h"

#include <algorithm>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider.h"
#include "rules/LevelServices.h"
#include "rules/RulesManager.h"

namespace Script::TrafficRuleSystem {

void RuleChecker::Start() {
    // An authored manager wins over the search. The reference may still be empty afterwards, so
    // later uses test it.
    if (!myRulesManager) myRulesManager = GetComponentInParent<RulesManager>();
    resetSubscription_ = GameEvent::SubscribeToReset(*this, [this] { ResetOperator(); });
}

void RuleChecker::OnDestroy() {
    resetSubscription_.Reset();
}

void RuleChecker::ResetOperator() {
    _check = false;
    // This runs whether or not a collider was inside, so OnExitCheck must cope with a zone that
    // was not entered.
    OnExitCheck();
    OnResetExtras();
}

bool RuleChecker::CheckTagOfCollide(const engine::Collider& other) const {
    return std::find(colliderTag.begin(), colliderTag.end(), other.tag()) != colliderTag.end();
}

void RuleChecker::OnTriggerEnter(engine::Collider& other) {
    if (_check || !CheckTagOfCollide(other)) return;
    engine::Log::Warning("Has Entered {}", gameObject().name());
    OnEnterCheck(other);
    _check = true;
}

void RuleChecker::OnTriggerExit(engine::Collider& other) {
    // If A and B are both inside and A leaves, the exit runs and clears _check; B leaving
    // afterwards is ignored here.
    if (!_check || !CheckTagOfCollide(other)) return;
    engine::Log::Warning("Has exited{}", gameObject().name());
    // The order matters to RulesFullExitChecker: its OnExitCheck tests hasUsed, which its
    // OnTriggerPureExitCheck sets. Swapped, the exit event would be skipped.
    OnExitCheck();
    OnTriggerPureExitCheck();
    _check = false;
}

void RuleChecker::OnNotificationCall(const std::function<void()>& callback, ETrafficRuleState state) {
    if (!gameObject().activeInHierarchy()) return;
    if (!rulesToFollow.empty()) {
        LevelServices::RaiseTrafficRule(rulesToFollow, state);
        engine::Log::Warning("Message Sent:{}", rulesToFollow);
    }
    if (myRulesManager) CallCheckRule();
    // Running last lets an exit zone's callback release the player after the loop above was
    // started, so that loop loses its player too.
    if (callback) callback();
}

void RuleChecker::CallCheckRule() {
    RulesManager* manager = myRulesManager.Get();
    if (!manager) {
        engine::Log::Error(
            "{} on '{}': no RulesManager to check; set myRulesManager or put the zone under one", TypeName(),
            gameObject().name());
        return;
    }
    StartCoroutine(manager->ECheckRuleViolation());
}

void RuleChecker::ReleaseManagerPlayer() {
    if (RulesManager* manager = myRulesManager.Get()) manager->SetPlayerGameManager(nullptr);
}

void RuleChecker::Describe(engine::Fields<RuleChecker>& f) {
    f("myRulesManager", &RuleChecker::myRulesManager);
    f("rulesToFollow", &RuleChecker::rulesToFollow);
    f("colliderTag", &RuleChecker::colliderTag);
}

}  // namespace Script::TrafficRuleSystem
