#pragma once
// PlayerGameManagerHelperNotificationSender: picks each telemetry hint's text by the stored
// control settings. EGear profiles by the gearbox (Automation: automaticGearNotification, Manual:
// manualGearNotification), EControl profiles by the steering style (Button, Steer, Tilt: the
// button, steering-wheel and tilt texts); any other stored value leaves the text as it is. With
// the on-screen controls hidden, a profile's keyNotification (when authored) wins: the hand has
// no control to point at, so the text names the key and the gamepad button.

#include "hints/GamePlayHelperNotificationSender.h"
#include "hints/PlayerGameManagerHelper.h"

class PlayerGameManagerHelperNotificationSender : public GamePlayHelperNotificationSender<PlayerGameManagerHelper> {
public:
    void SendNotification() override;

    static void Describe(engine::Fields<PlayerGameManagerHelperNotificationSender>& f);
};
