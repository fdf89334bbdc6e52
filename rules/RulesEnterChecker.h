#pragma once
// RulesEnterChecker: the start of a stretch. When the car enters, the stretch's manager takes
// the car (unless it already has one), onEnterEvent is raised, the zone's text is shown as an
// information notice and a check loop starts. A reset re-activates the zone when shouldEnable
// is set (a zone that something switched off is armed again).

#include "engine/core/SerializedEvent.h"
#include "rules/RuleChecker.h"

namespace Script::TrafficRuleSystem {

class PlayerGameManager;

class RulesEnterChecker : public RuleChecker {
public:
    engine::SerializedEvent<> onEnterEvent;
    bool shouldEnable = true;

    void OnEnterCheck(engine::Collider& other) override;
    void OnExitCheck() override {}
    void OnTriggerPureExitCheck() override {}
    void OnResetExtras() override;
    // Arms the stretch again for `player` as an entry would, without the entry: a continue from
    // a checkpoint that lies on this stretch puts the car back on it, where its rules apply.
    // The zone's text is shown again and a check loop starts. Nothing when the zone is inactive.
    void Rearm(Script::TrafficRuleSystem::PlayerGameManager& player);

    static void Describe(engine::Fields<RulesEnterChecker>& f);
};

}  // namespace Script::TrafficRuleSystem
