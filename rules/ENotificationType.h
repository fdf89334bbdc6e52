#pragma once
// Kind of a notice sent to the notice display by scene-bound senders; only LogType is shown.

#include "rules/KnownEnumCodec.h"

namespace Script::TrafficRuleSystem {

enum class ENotificationType {
    LogType = 0,
    WarningType = 1,
    ErrorType = 2,
};

constexpr bool IsKnownValue(ENotificationType t) {
    return t >= ENotificationType::LogType && t <= ENotificationType::ErrorType;
}
constexpr const char* KnownValuesText(ENotificationType) {
    return "LogType 0, WarningType 1, ErrorType 2";
}

}  // namespace Script::TrafficRuleSystem

template <>
struct engine::FieldCodec<Script::TrafficRuleSystem::ENotificationType>
    : Script::TrafficRuleSystem::KnownEnumCodec<Script::TrafficRuleSystem::ENotificationType> {};
