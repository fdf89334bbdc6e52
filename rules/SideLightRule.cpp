/*
 * Judges the indicator rule from the car's telemetry, first requiring an indicator and then
 * comparing the chosen side with conditionToBeCorrect.
 */
#include "rules/SideLightRule.h"

#include "engine/core/Reflection.h"
#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

bool SideLightRule::EvaluateRules(const PlayerGameManager& manager) const {
    if (!manager.IsSideLightOn()) return false;
    switch (sideLightCheck) {
        case ESideLightCheck::Right:
            return manager.HasRightSideLightOn() == conditionToBeCorrect;
        case ESideLightCheck::Left:
            return manager.HasLeftSideLightOn() == conditionToBeCorrect;
    }
    // Reached when sideLightCheck is neither Right nor Left; such a value counts as a broken rule.
    return false;
}

ZEN_ASSET(SideLightRule);

}  // namespace Script::TrafficRuleSystem

void Script::TrafficRuleSystem::SideLightRule::Describe(engine::Fields<SideLightRule>& f) {
    f.Inherit<Rules>();
    f("sideLightCheck", &SideLightRule::sideLightCheck);
}
