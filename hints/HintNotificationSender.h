#pragma once
// HintNotificationSender: the same choice of texts as PlayerGameManagerHelperNotificationSender,
// for hints of any kind (the camera, mirror and traffic-light hints of a tutorial have a text
// for the player who drives with the keys, too).

#include "hints/GamePlayHelperBase.h"
#include "hints/GamePlayHelperNotificationSender.h"

class HintNotificationSender : public GamePlayHelperNotificationSender<GamePlayHelperBase> {
public:
    void SendNotification() override { SendByControlSettings(); }

    static void Describe(engine::Fields<HintNotificationSender>& f);
};
