#pragma once
// Which setting picks a hint's text: the gearbox (EGear) or the steering style (EControl).

#include "rules/KnownEnumCodec.h"

enum class EHelperNotificationList { EGear = 0, EControl = 1 };

constexpr bool IsKnownValue(EHelperNotificationList t) {
    return t == EHelperNotificationList::EGear || t == EHelperNotificationList::EControl;
}
constexpr const char* KnownValuesText(EHelperNotificationList) { return "EGear 0, EControl 1"; }

// The same choices by name; no logic reads it.
enum class ENotificationIndex { Automation = 0, Manual = 1, Steering = 2, Tilt = 3, Button = 4 };

template <>
struct engine::FieldCodec<EHelperNotificationList>
    : Script::TrafficRuleSystem::KnownEnumCodec<EHelperNotificationList> {};
