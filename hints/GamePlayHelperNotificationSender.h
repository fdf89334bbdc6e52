#pragma once
// GamePlayHelperNotificationSender<T>: gives each hint of its list the text that suits the
// player's control settings, every time it is enabled (so a changed setting is picked up when the
// tutorial opens again) and whenever the control settings or the on-screen-controls setting change.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ReflectionFwd.h"
#include "hints/NotificationProfile.h"

template <typename T>
class GamePlayHelperNotificationSender : public engine::Component {
public:
    std::vector<NotificationProfile<T>> helperList;

    void OnEnable() override;
    void OnDisable() override;
    virtual void SendNotification() = 0;

    static void Describe(engine::Fields<GamePlayHelperNotificationSender>& f);

protected:
    // Gives every profile's hint the text for the stored settings (see
    // PlayerGameManagerHelperNotificationSender for the choice).
    void SendByControlSettings();

private:
    // The two records are the process's shared ones, which tests (and a reopened store) replace:
    // a subscription to a replaced record is simply inert.
    engine::Subscription controlsLink_;
    engine::Subscription screenLink_;
};
