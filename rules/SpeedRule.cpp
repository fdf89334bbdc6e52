/*
 * Evaluates a speed comparison for the car, and also reads a rule list without any car to find the
 * speed limit or a demand to stop.
 */
#include "rules/SpeedRule.h"

#include <algorithm>

#include "engine/core/Reflection.h"
#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

bool SpeedRule::EvaluateRules(const PlayerGameManager& manager) const {
    return CompareByNumberType(manager.CurrentSpeed(), speed, "speed") == conditionToBeCorrect;
}

int SpeedRule::LimitOf(const std::vector<engine::AssetRef<Rules>>& rules) {
    int limit = 0;
    for (const auto& ref : rules) {
        // The cast gives null for an empty reference and for another kind of rule, so both are
        // passed over.
        const auto* rule = dynamic_cast<const SpeedRule*>(ref.Get());
        if (!rule || rule->numberType != ENumberType::GreaterThan || rule->conditionToBeCorrect || rule->speed <= 0)
            continue;
        // Here 0 means no limit found yet, which is why speeds of 0 or less are skipped above.
        // Rules of 60 and 40 give 60, then 40.
        limit = limit == 0 ? rule->speed : std::min(limit, rule->speed);
    }
    return limit;
}

bool SpeedRule::AsksToStop(const std::vector<engine::AssetRef<Rules>>& rules) {
    for (const auto& ref : rules) {
        const auto* rule = dynamic_cast<const SpeedRule*>(ref.Get());
        if (rule && rule->numberType == ENumberType::LesserThan && rule->conditionToBeCorrect && rule->speed <= 2)
            return true;
    }
    return false;
}

ZEN_ASSET(SpeedRule);

}  // namespace Script::TrafficRuleSystem

void Script::TrafficRuleSystem::SpeedRule::Describe(engine::Fields<SpeedRule>& f) {
    f.Inherit<Rules>();
}
