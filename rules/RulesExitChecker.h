#pragma once
// RulesExitChecker: the end of a stretch, acting as soon as the car enters: onExitEvent is
// raised, the zone's text is shown as an information notice and the manager lets the car go
// (every check loop ends at its next step, so a rule broken just before the exit is not
// judged). A reset hides the timed notice.

#include "engine/core/SerializedEvent.h"
#include "rules/RuleChecker.h"

namespace Script::TrafficRuleSystem {

class RulesExitChecker : public RuleChecker {
public:
    engine::SerializedEvent<> onExitEvent;

    void OnEnterCheck(engine::Collider& other) override;
    void OnExitCheck() override {}
    void OnTriggerPureExitCheck() override {}
    void OnResetExtras() override;

    static void Describe(engine::Fields<RulesExitChecker>& f);
};

}  // namespace Script::TrafficRuleSystem
