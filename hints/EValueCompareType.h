#pragma once
// How a hint condition compares a reading with its compareValue. The order differs from the
// traffic rules' ENumberType on purpose: content of both kinds is authored with these numbers.

#include "rules/KnownEnumCodec.h"

enum class EValueCompareType {
    LesserThan = 0,
    GreaterThan = 1,
    EqualsTo = 2,
    NotEqualsTo = 3,
};

constexpr bool IsKnownValue(EValueCompareType t) {
    return t >= EValueCompareType::LesserThan && t <= EValueCompareType::NotEqualsTo;
}
constexpr const char* KnownValuesText(EValueCompareType) {
    return "LesserThan 0, GreaterThan 1, EqualsTo 2, NotEqualsTo 3";
}

// `reading` compared with `value` by `type`: true/false for LesserThan, GreaterThan and EqualsTo;
// `notEqual` for NotEqualsTo, which each condition decides for itself (a gear says false, a speed
// cannot judge it) and an unknown authored number.
constexpr bool CompareByType(EValueCompareType type, int reading, int value, bool notEqual) {
    switch (type) {
        case EValueCompareType::LesserThan: return reading < value;
        case EValueCompareType::GreaterThan: return reading > value;
        case EValueCompareType::EqualsTo: return reading == value;
        case EValueCompareType::NotEqualsTo: break;
    }
    return notEqual;
}

template <>
struct engine::FieldCodec<EValueCompareType> : Script::TrafficRuleSystem::KnownEnumCodec<EValueCompareType> {};
