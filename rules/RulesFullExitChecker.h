#pragma once
// RulesFullExitChecker: the end of a stretch that acts when the car leaves it, once. On leaving
// (and on a reset) onExitEvent is raised and, unless a rule has already been violated, the
// zone's text is shown and the manager lets the car go. On the first real leaving every object
// of objToDisableEnable is flipped (active ones off, inactive ones on) and the zone is used up;
// a reset switches those objects off and arms the zone again.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SerializedEvent.h"
#include "rules/RuleChecker.h"

namespace Script::TrafficRuleSystem {

class RulesFullExitChecker : public RuleChecker {
public:
    bool hasUsed = false;
    engine::SerializedEvent<> onExitEvent;
    std::vector<engine::Ref<engine::GameObject>> objToDisableEnable;

    void OnEnterCheck(engine::Collider& /*other*/) override {}
    void OnExitCheck() override;
    void OnTriggerPureExitCheck() override;
    void OnResetExtras() override;

    static void Describe(engine::Fields<RulesFullExitChecker>& f);
};

}  // namespace Script::TrafficRuleSystem
