/*
 * Chooses the text of the hints in a list from the player's steering, gear and on-screen-controls
 * settings. A derived sender supplies SendNotification, which runs on enabling and again when
 * either settings record changes, until the sender is disabled. SendByControlSettings is the
 * shared pass it can call: it reads both records afresh, so no choice is kept from one pass to the
 * next.
 */
#include "hints/GamePlayHelperNotificationSender.h"

#include "controls/OnScreenControlsSave.h"
#include "engine/core/Reflection.h"
#include "hints/GamePlayHelperBase.h"
#include "hints/PlayerGameManagerHelper.h"
#include "shell/settings/GameSetting.h"

template <typename T>
void GamePlayHelperNotificationSender<T>::OnEnable() {
    SendNotification();
    // Both records outlive every scene; the listeners go when the sender is disabled.
    controlsToken_ = GameSetting::ControlsSave().onValueChanged.Add([this] { SendNotification(); });
    screenToken_ = OnScreenControlsSave::Shared().onValueChanged.Add([this] { SendNotification(); });
}

template <typename T>
void GamePlayHelperNotificationSender<T>::OnDisable() {
    GameSetting::ControlsSave().onValueChanged.Remove(controlsToken_);
    OnScreenControlsSave::Shared().onValueChanged.Remove(screenToken_);
    controlsToken_ = screenToken_ = engine::kNoToken;
}

template <typename T>
void GamePlayHelperNotificationSender<T>::SendByControlSettings() {
    const ControlSave& controls = GameSetting::ControlsSave();
    const bool onScreen = OnScreenControlsSave::Shared().showOnScreenControls;
    for (const NotificationProfile<T>& profile : helperList) {
        T* helper = profile.helper.Get();
        if (!helper) continue;
        // With the on-screen controls off, a key text wins over the choice by type. A profile
        // without one falls through: an EGear profile in Manual then still gets
        // manualGearNotification.
        if (!onScreen && !profile.keyNotification.empty()) {
            helper->SetNotification(profile.keyNotification);
            continue;
        }
        // A profile of neither type that got no key text leaves its hint's present text untouched.
        if (profile.notificationType == EHelperNotificationList::EGear) {
            switch (controls.gearType) {
                case EGearType::Automation: helper->SetNotification(profile.automaticGearNotification); break;
                case EGearType::Manual: helper->SetNotification(profile.manualGearNotification); break;
            }
        } else if (profile.notificationType == EHelperNotificationList::EControl) {
            switch (controls.steerType) {
                case EInputSteerType::Button: helper->SetNotification(profile.buttonControlNotification); break;
                case EInputSteerType::Steer: helper->SetNotification(profile.steeringControlNotification); break;
                case EInputSteerType::Tilt: helper->SetNotification(profile.tiltControlNotification); break;
            }
        }
    }
}

template <typename T>
void GamePlayHelperNotificationSender<T>::Describe(engine::Fields<GamePlayHelperNotificationSender>& f) {
    f("helperList", &GamePlayHelperNotificationSender::helperList);
}

// The template bodies are in this .cpp, so a sender for another helper type needs its own line
// here or it will not link.
template class GamePlayHelperNotificationSender<PlayerGameManagerHelper>;
template class GamePlayHelperNotificationSender<GamePlayHelperBase>;
