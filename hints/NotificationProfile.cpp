/*
 * Binds a hint's text fields to their reflected names, for both kinds of helper a profile can
 * refer to.
 */
#include "hints/NotificationProfile.h"

#include "engine/core/Reflection.h"
#include "hints/GamePlayHelperBase.h"
#include "hints/PlayerGameManagerHelper.h"

template <typename T>
void NotificationProfile<T>::Describe(engine::Fields<NotificationProfile>& f) {
    f("helper", &NotificationProfile::helper);
    f("notificationType", &NotificationProfile::notificationType);
    f("automaticGearNotification", &NotificationProfile::automaticGearNotification);
    f("manualGearNotification", &NotificationProfile::manualGearNotification);
    f("tiltControlNotification", &NotificationProfile::tiltControlNotification);
    f("steeringControlNotification", &NotificationProfile::steeringControlNotification);
    f("buttonControlNotification", &NotificationProfile::buttonControlNotification);
    f("keyNotification", &NotificationProfile::keyNotification);
}

// Describe is defined in this file and not in the header, so each T used elsewhere needs a line
// here or linking fails.
template struct NotificationProfile<PlayerGameManagerHelper>;
template struct NotificationProfile<GamePlayHelperBase>;
