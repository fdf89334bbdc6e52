#pragma once
// LevelServices: how the rule components reach the level's scene services (the violation flag,
// the rule-event hub and the level-outcome events). A scene that lacks one of them is a set-up
// fault: the call then does nothing (the flag reads false) and the fault is logged once per
// service, naming the service to add, instead of crashing the level.

#include <string>

#include "core/ETrafficRuleState.h"

namespace Script::TrafficRuleSystem {

class LevelServices {
public:
    // GlobalVariable.HasViolatedARule.
    static bool HasViolatedARule();
    static void SetHasViolatedARule(bool value);
    // GamePlayManager.OnTrafficRule(text, state).
    static void RaiseTrafficRule(const std::string& text, ETrafficRuleState state);
    // GamePlayManager.OnStop(text, state, seconds).
    static void RaiseStop(const std::string& text, ETrafficRuleState state, float seconds);
    // GlobalTrafficRuleEventHandler.OnLevelFailedCall(ruleText).
    static void OnLevelFailedCall(const std::string& ruleText);
    // gamePlayData.GameState = LevelFailed.
    static void SetGameStateFailed();
};

}  // namespace Script::TrafficRuleSystem
