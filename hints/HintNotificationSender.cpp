/*
 * Registers the sender as a component whose reflected fields are just those it inherits.
 */
#include "hints/HintNotificationSender.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"

void HintNotificationSender::Describe(engine::Fields<HintNotificationSender>& f) {
    f.Inherit<GamePlayHelperNotificationSender>();
}

ZEN_COMPONENT(HintNotificationSender);
