/*
 * Gives the left or right side as a choice that KnownEnumCodec reads and writes as an integer.
 */
#pragma once
// Which indicator an indicator rule names.

#include "rules/KnownEnumCodec.h"

namespace Script::TrafficRuleSystem {

enum class ESideLightCheck {
    Left = 0,
    Right = 1,
};

// An authored 2 gives false here, which gets it reported; the field still receives the value.
constexpr bool IsKnownValue(ESideLightCheck c) {
    return c == ESideLightCheck::Left || c == ESideLightCheck::Right;
}
constexpr const char* KnownValuesText(ESideLightCheck) {
    return "Left 0, Right 1";
}

}  // namespace Script::TrafficRuleSystem

template <>
struct engine::FieldCodec<Script::TrafficRuleSystem::ESideLightCheck>
    : Script::TrafficRuleSystem::KnownEnumCodec<Script::TrafficRuleSystem::ESideLightCheck> {};
