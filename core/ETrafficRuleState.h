#pragma once
// Outcome carried by every rule-state event: the player broke the rule or kept it.

enum class ETrafficRuleState {
    TrafficRuleFailed = 0,
    TrafficRuleSuccess = 1,
};
