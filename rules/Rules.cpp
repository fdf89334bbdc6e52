/*
 * Holds the authored data shared by the rule kinds and the integer comparison they can use,
 * leaving the verdict itself to each kind's EvaluateRules.
 */
#include "rules/Rules.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Reflection.h"

namespace Script::TrafficRuleSystem {

void Rules::Describe(engine::Fields<Rules>& f) {
    f("ruleName", &Rules::ruleName);
    f("warningTitle", &Rules::warningTitle);
    f("conditionToBeCorrect", &Rules::conditionToBeCorrect);
    f("numberType", &Rules::numberType);
    f("gearIndex", &Rules::gearIndex);
    f("speed", &Rules::speed);
}

bool Rules::CompareByNumberType(int value, int reference, const char* quantity) const {
    // Equality fails both strict tests: with GreaterThan and reference 30, 30 gives false and 31
    // gives true. If conditionToBeCorrect is false, 30 keeps the rule and 31 breaks it.
    switch (numberType) {
        case ENumberType::GreaterThan:
            return value > reference;
        case ENumberType::LesserThan:
            return value < reference;
        case ENumberType::EqualsTo:
            return value == reference;
    }
    // Reached when numberType holds a number outside the three cases, such as 3.
    throw std::invalid_argument(
        fmt::format("rule '{}' ({}): comparing the {} by numberType {} is not implemented; "
                    "use GreaterThan 0, LesserThan 1 or EqualsTo 2",
                    ruleName, assetId(), quantity, static_cast<int>(numberType)));
}

}  // namespace Script::TrafficRuleSystem
