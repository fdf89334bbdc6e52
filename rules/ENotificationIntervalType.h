#pragma once
// How long a notice trigger's notice stays: Close hides itself after the display's wait;
// CannotClose stays while the car is inside the trigger.

#include "rules/KnownEnumCodec.h"

namespace Script::TrafficRuleSystem {

enum class ENotificationIntervalType {
    Close = 0,
    CannotClose = 1,
};

constexpr bool IsKnownValue(ENotificationIntervalType t) {
    return t == ENotificationIntervalType::Close || t == ENotificationIntervalType::CannotClose;
}
constexpr const char* KnownValuesText(ENotificationIntervalType) {
    return "Close 0, CannotClose 1";
}

}  // namespace Script::TrafficRuleSystem

template <>
struct engine::FieldCodec<Script::TrafficRuleSystem::ENotificationIntervalType>
    : Script::TrafficRuleSystem::KnownEnumCodec<Script::TrafficRuleSystem::ENotificationIntervalType> {};
