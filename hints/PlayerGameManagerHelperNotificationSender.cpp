/*
 * Forwards SendNotification to the inherited choice by control settings and registers the sender,
 * whose reflected fields come from the base.
 */
#include "hints/PlayerGameManagerHelperNotificationSender.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"

void PlayerGameManagerHelperNotificationSender::SendNotification() { SendByControlSettings(); }

void PlayerGameManagerHelperNotificationSender::Describe(engine::Fields<PlayerGameManagerHelperNotificationSender>& f) {
    f.Inherit<GamePlayHelperNotificationSender>();
}

ZEN_COMPONENT(PlayerGameManagerHelperNotificationSender);
