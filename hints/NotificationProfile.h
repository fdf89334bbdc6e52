#pragma once
// NotificationProfile<T>: the texts of one hint, one per setting it may be shown with. On a
// desktop with the on-screen controls hidden, keyNotification (naming the key and the gamepad
// button) is shown instead, when it is authored: there is no control for a hand to point at.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "hints/EHelperNotificationList.h"

template <typename T>
struct NotificationProfile {
    engine::Ref<T> helper;
    EHelperNotificationList notificationType = EHelperNotificationList::EGear;
    std::string automaticGearNotification;
    std::string manualGearNotification;
    std::string tiltControlNotification;
    std::string steeringControlNotification;
    std::string buttonControlNotification;
    std::string keyNotification;

    static void Describe(engine::Fields<NotificationProfile>& f);
};
