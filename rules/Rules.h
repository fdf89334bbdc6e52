#pragma once
// Rules: one traffic rule, an asset record shared by every zone that lists it (read-only at run
// time). It carries the text shown to the player when the rule is broken and one test of the
// player's telemetry; the kinds (SpeedRule, GearRule, BrakeRule, SideLightRule, OutOfBoundRule,
// WrongPathRule) each define the test.
//
// EvaluateRules gives true while the rule is kept and false when it is broken. The test's result
// is compared with conditionToBeCorrect: the rule is kept when they agree. For example a speed
// limit of 30 is "GreaterThan 30 must be false".

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/ReflectionFwd.h"
#include "rules/ENumberType.h"

namespace Script::TrafficRuleSystem {

class PlayerGameManager;

class Rules : public engine::Asset {
public:
    // The rule's text (a text key): shown in the failure notice and passed to the level-failed event.
    std::string ruleName;
    // Authored title; not read by the rule logic.
    std::string warningTitle;
    // The value the test must produce for the rule to count as kept.
    bool conditionToBeCorrect = false;
    // Comparison of the speed and gear kinds.
    ENumberType numberType = ENumberType::GreaterThan;
    // Gear compared by the gear kind: -1 reverse, 0 neutral, 1.. forward.
    int gearIndex = 0;
    // Speed per hour compared by the speed kind, in whole units.
    int speed = 0;

    // True while the rule is kept. The speed and gear kinds throw std::invalid_argument for a
    // numberType outside GreaterThan, LesserThan, EqualsTo.
    virtual bool EvaluateRules(const PlayerGameManager& manager) const = 0;

    static void Describe(engine::Fields<Rules>& f);

protected:
    // `value` compared with `reference` by numberType (strict); throws for an unknown numberType.
    bool CompareByNumberType(int value, int reference, const char* quantity) const;
};

}  // namespace Script::TrafficRuleSystem
