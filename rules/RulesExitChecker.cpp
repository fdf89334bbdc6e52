/*
 * Ends a stretch on entry by passing the player's release as the callback of the base class's
 * notification.
 */
#include "rules/RulesExitChecker.h"

#include "engine/core/ComponentRegistry.h"
#include "rules/LevelServices.h"

namespace Script::TrafficRuleSystem {

void RulesExitChecker::OnEnterCheck(engine::Collider& /*other*/) {
    // The event goes first: if a listener deactivates this zone, OnNotificationCall returns early
    // and the release does not run.
    onExitEvent.Invoke();
    OnNotificationCall([this] { ReleaseManagerPlayer(); }, ETrafficRuleState::TrafficRuleSuccess);
}

void RulesExitChecker::OnResetExtras() {
    LevelServices::RaiseStop("", ETrafficRuleState::TrafficRuleFailed, 0.0f);
}

void RulesExitChecker::Describe(engine::Fields<RulesExitChecker>& f) {
    f.Inherit<RuleChecker>();
    f("onExitEvent", &RulesExitChecker::onExitEvent);
}

ZEN_COMPONENT(RulesExitChecker);

}  // namespace Script::TrafficRuleSystem
