/*
 * Tests the rules of one stretch against the car's telemetry and turns a broken rule into a failed
 * level. The reference player_ works as the switch: zones set it, the check loop runs while it is
 * there, and a reset or a repeated violation clears it. AnyRulesFailed leaves the broken rule in
 * violatedRule, and OnRuleViolation reads the name from there and passes it to LevelServices. The
 * violation flag in LevelServices keeps loops that share a car from raising a second failure.
 */
#include "rules/RulesManager.h"

#include <exception>
#include <string>

#include "core/GameEvent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "rules/LevelServices.h"
#include "rules/PlayerGameManager.h"
#include "rules/RulesEnterChecker.h"

namespace Script::TrafficRuleSystem {

using Telemetry = Script::TrafficRuleSystem::PlayerGameManager;

Telemetry* RulesManager::PlayerGameManager() const {
    return player_.Get();
}

void RulesManager::SetPlayerGameManager(Telemetry* player) {
    player_ = player;
    // Clearing the car also forgets the zone, but setting a car leaves armedBy_ alone, so the zone
    // has to be recorded separately through SetArmedBy.
    if (!player) armedBy_.Reset();
}

RulesEnterChecker* RulesManager::ArmedBy() const {
    // OnRuleViolation clears player_ without touching armedBy_, so a zone left over from then must
    // not be reported.
    return player_ ? armedBy_.Get() : nullptr;
}

void RulesManager::SetArmedBy(RulesEnterChecker* zone) {
    armedBy_ = zone;
}

bool RulesManager::AnyRulesFailed() {
    conditionFailed = false;
    const Telemetry* player = player_.Get();
    if (!player) return false;
    for (const engine::AssetRef<Rules>& rule : setOfRulesToFollow) {
        if (!rule) continue;  // a missing asset was reported when the content was loaded
        if (!rule->EvaluateRules(*player)) {
            // A passing run leaves violatedRule as it was, so read conditionFailed to learn
            // whether the last run failed.
            violatedRule = rule;
            conditionFailed = true;
            break;
        }
        conditionFailed = false;
    }
    return conditionFailed;
}

bool RulesManager::SatisfyRule(const engine::AssetRef<Rules>& rule) {
    // Stored before the test, so violatedRule names this rule even when the car keeps it;
    // conditionFailed is not updated here.
    violatedRule = rule;
    const Telemetry* player = player_.Get();
    if (!player || !rule) return true;
    return rule->EvaluateRules(*player);
}

engine::Routine RulesManager::ECheckRuleViolation() {
    // The loop is hosted by a zone, so it may outlive this manager: check before every use.
    const engine::Ref<RulesManager> self(this);
    bool firstPass = true;
    while (self && player_) {
        // With a wait of 0, passes after the first skip both branches, because the wait at the end
        // of the loop has already moved on a frame.
        if (waitTimeBeforeCallingRuleViolation > 0.0f)
            co_await engine::Seconds(waitTimeBeforeCallingRuleViolation);
        else if (firstPass)
            co_await engine::NextFrame();
        firstPass = false;
        // The manager may have gone during the wait. A car taken away meanwhile needs no test
        // here, since AnyRulesFailed returns false without one.
        if (!self) co_return;
        bool failed = false;
        try {
            failed = AnyRulesFailed();
        } catch (const std::exception& e) {
            engine::Log::Error("RulesManager on '{}': {}; the check of this stretch stops",
                               gameObject().name(), e.what());
            co_return;
        }
        if (failed) {
            OnRuleViolation();
            onRuleViolationEvents.Invoke();
        }
        co_await engine::NextFrame();
    }
}

void RulesManager::OnRuleViolation() {
    if (LevelServices::HasViolatedARule()) {
        player_.Reset();
        return;
    }
    const std::string ruleText = violatedRule ? violatedRule->ruleName : std::string();
    LevelServices::RaiseTrafficRule(ruleText, ETrafficRuleState::TrafficRuleFailed);
    // Set before OnLevelFailedCall, so code reached from that call already sees the violation.
    LevelServices::SetHasViolatedARule(true);
    LevelServices::OnLevelFailedCall(ruleText);
    LevelServices::SetGameStateFailed();
    engine::Log::Info("{} has been Violated from :{}.", ruleText, gameObject().name());
}

void RulesManager::ResetOperator() {
    conditionFailed = false;
    violatedRule = {};
    player_.Reset();
    armedBy_.Reset();
}

void RulesManager::Start() {
    // The callback captures this, so the subscription is kept for OnDestroy to release.
    resetSubscription_ = GameEvent::SubscribeToReset(*this, [this] { ResetOperator(); });
}

void RulesManager::OnDestroy() {
    resetSubscription_.Reset();
}

void RulesManager::Describe(engine::Fields<RulesManager>& f) {
    f("setOfRulesToFollow", &RulesManager::setOfRulesToFollow);
    f("onRuleViolationEvents", &RulesManager::onRuleViolationEvents);
    f("waitTimeBeforeCallingRuleViolation", &RulesManager::waitTimeBeforeCallingRuleViolation);
}

ZEN_COMPONENT(RulesManager);

}  // namespace Script::TrafficRuleSystem
