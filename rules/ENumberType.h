#pragma once
// Comparison used by the speed and gear rules. All comparisons are strict and on integers.

#include "rules/KnownEnumCodec.h"

namespace Script::TrafficRuleSystem {

enum class ENumberType {
    GreaterThan = 0,
    LesserThan = 1,
    EqualsTo = 2,
};

constexpr bool IsKnownValue(ENumberType t) {
    return t >= ENumberType::GreaterThan && t <= ENumberType::EqualsTo;
}
constexpr const char* KnownValuesText(ENumberType) {
    return "GreaterThan 0, LesserThan 1, EqualsTo 2";
}

}  // namespace Script::TrafficRuleSystem

template <>
struct engine::FieldCodec<Script::TrafficRuleSystem::ENumberType>
    : Script::TrafficRuleSystem::KnownEnumCodec<Script::TrafficRuleSystem::ENumberType> {};
