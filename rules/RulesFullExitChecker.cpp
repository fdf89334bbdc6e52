/*
 * Splits the leaving of a zone over two hooks: OnExitCheck raises the event and releases the
 * player, then OnTriggerPureExitCheck flips the listed objects and sets hasUsed, which blocks both
 * until a reset.
 */
#include "rules/RulesFullExitChecker.h"

#include "engine/core/ComponentRegistry.h"
#include "rules/LevelServices.h"

namespace Script::TrafficRuleSystem {

void RulesFullExitChecker::OnExitCheck() {
    // A reset calls this before OnResetExtras clears hasUsed, so a used zone raises nothing then,
    // while an unused one does.
    if (hasUsed) return;
    onExitEvent.Invoke();
    // After a violation the manager keeps its player, though the event has been raised.
    if (LevelServices::HasViolatedARule()) return;
    OnNotificationCall([this] { ReleaseManagerPlayer(); }, ETrafficRuleState::TrafficRuleSuccess);
}

void RulesFullExitChecker::OnTriggerPureExitCheck() {
    if (hasUsed) return;
    for (const engine::Ref<engine::GameObject>& obj : objToDisableEnable)
        if (engine::GameObject* g = obj.Get()) g->SetActive(!g->activeInHierarchy());
    hasUsed = true;
}

void RulesFullExitChecker::OnResetExtras() {
    for (const engine::Ref<engine::GameObject>& obj : objToDisableEnable)
        if (engine::GameObject* g = obj.Get()) g->SetActive(false);
    hasUsed = false;
}

void RulesFullExitChecker::Describe(engine::Fields<RulesFullExitChecker>& f) {
    f.Inherit<RuleChecker>();
    f("hasUsed", &RulesFullExitChecker::hasUsed);
    f("onExitEvent", &RulesFullExitChecker::onExitEvent);
    f("objToDisableEnable", &RulesFullExitChecker::objToDisableEnable);
}

ZEN_COMPONENT(RulesFullExitChecker);

}  // namespace Script::TrafficRuleSystem
