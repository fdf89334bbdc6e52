/*
 * Turns hub events into changes on three notice panels: information, level failed and interactive.
 * Start registers the listeners and keeps their tokens; OnDestroy removes them and cancels the
 * waits. Two keyed waits drive the timing: one delays the first information notice, the other
 * hides a panel after its time, and the information and interactive panels share that second key.
 * ResetOperator brings the starting delay back.
 */
#include "rules/NotificationHandler.h"

#include "core/GamePlayManager.h"
#include "shell/localization/LangChangeRecieve.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "shell/timing/GameWait.h"

namespace Script::TrafficRuleSystem {

void NotificationHandler::Start() {
    // The reset link and the listener below come before the hub check, so both work in a scene
    // without a GamePlayManager.
    resetLink_.Subscribe(*this, [this] { ResetOperator(); });
    openToken_ =
        openNotificationEvent.AddListener([this](std::string message, ENotificationType type, bool show) {
            CallNotification(message, type, show);
        });
    GamePlayManager* hub = GamePlayManager::Instance();
    if (!hub) {
        engine::Log::Error(
            "NotificationHandler on '{}': the scene has no GamePlayManager, so no rule notice is ever "
            "shown; add a GamePlayManager to the level scene",
            name());
        return;
    }
    // Remembered so that OnDestroy removes the tokens from the same hub that issued them.
    hub_ = hub;
    trafficRuleToken_ = hub->OnTrafficRule().AddListener(
        [this](std::string text, ETrafficRuleState state) { TrafficRuleUI(text, state); });
    stopToken_ = hub->OnStop().AddListener(
        [this](std::string text, ETrafficRuleState state, float seconds) { StopRule(text, state, seconds); });
    auto parked = [this](std::string text, ETrafficRuleState state, bool show) {
        OnParkNotificationCall(text, state, show);
    };
    parkedToken_ = hub->OnParked().AddListener(parked);
    notificationCallToken_ = hub->OnNotificationCall().AddListener(parked);
}

void NotificationHandler::OnDestroy() {
    resetLink_.Unsubscribe();
    openNotificationEvent.RemoveListener(openToken_);
    if (GamePlayManager* hub = hub_.Get()) {
        hub->OnTrafficRule().RemoveListener(trafficRuleToken_);
        hub->OnStop().RemoveListener(stopToken_);
        hub->OnParked().RemoveListener(parkedToken_);
        hub->OnNotificationCall().RemoveListener(notificationCallToken_);
    }
    hub_.Reset();
    // Pending waits would only find this display gone; release their keys now.
    GameWait::CancleWait(this, kDelayedNoticeWait);
    GameWait::CancleWait(this, kPanelHideWait);
}

void NotificationHandler::TrafficRuleUI(const std::string& text, ETrafficRuleState state) {
    // The flag blocks re-entry: a rule notice raised while this one is being put up is dropped,
    // not queued. It is cleared at the end of the call, so it does not cover the time the notice
    // is on screen.
    if (_isUsing || text.empty()) return;
    _isUsing = true;
    PutInformationText(text);
    PutText(levelFailedNotificationText, text);
    // Both panels go off first, so that switching one on again re-enables it and replays any
    // appearing animation.
    ShowHidePanel(notificationObject.Get(), false);
    ShowHidePanel(levelFailedNotificationObject.Get(), false);
    if (state == ETrafficRuleState::TrafficRuleSuccess) {
        // A second notice during the delay restarts it: with a delay of 2 seconds and notices at 0
        // and 1, the panel opens once, at 3, with the second text.
        GameWait::CancleWait(this, kDelayedNoticeWait);
        if (_hasStarted)
            NotificationSuccessConditionCall();
        else
            GameWait::Wait(
                this, kDelayedNoticeWait, [this] { NotificationSuccessConditionCall(); },
                notificationStartWaitTime);
    } else if (state == ETrafficRuleState::TrafficRuleFailed) {
        ShowHidePanel(levelFailedNotificationObject.Get(), true);
    }
    engine::Log::Info("Message Received From Notification Handler:{}", text);
    _isUsing = false;
}

// Runs at once or from the delayed wait. The old hide is cancelled before the panel is shown
// again, or it would close the new notice early: with a wait time of 5 seconds and notices at 0
// and 3, the panel would close at 5 instead of 8. Setting _hasStarted lets later notices skip the
// starting delay.
void NotificationHandler::NotificationSuccessConditionCall() {
    engine::GameObject* panel = notificationObject.Get();
    ShowHidePanel(panel, false);
    CancelPanelHide();
    ShowHidePanel(panel, true);
    HidePanelAfter(panel, notificationWaitTime);
    _hasStarted = true;
}

void NotificationHandler::StopRule(const std::string& text, ETrafficRuleState state, float waitTime) {
    engine::GameObject* panel = interactiveNotificationObject.Get();
    // Here an empty text is a request to hide, while the other two hub handlers ignore it.
    if (text.empty()) {
        ShowHidePanel(panel, false);
        return;
    }
    PutText(interactiveNotificationText, text);
    if (state == ETrafficRuleState::TrafficRuleSuccess) {
        CancelPanelHide();
        ShowHidePanel(panel, true);
        HidePanelAfter(panel, waitTime);
    } else if (state == ETrafficRuleState::TrafficRuleFailed) {
        // Starts no hide of its own; an empty text or ResetOperator takes the panel down.
        ShowHidePanel(panel, true);
    }
}

void NotificationHandler::OnParkNotificationCall(const std::string& text, ETrafficRuleState state,
                                                 bool show) {
    if (text.empty()) return;
    engine::GameObject* info = notificationObject.Get();
    engine::GameObject* failed = levelFailedNotificationObject.Get();
    ShowHidePanel(info, false);
    // A hide left over from an earlier rule notice would otherwise close a notice meant to stay
    // until show comes as false.
    CancelPanelHide();
    PutInformationText(text);
    PutText(levelFailedNotificationText, text);
    ShowHidePanel(info, false);
    ShowHidePanel(failed, false);
    if (state == ETrafficRuleState::TrafficRuleSuccess)
        ShowHidePanel(info, show);
    else if (state == ETrafficRuleState::TrafficRuleFailed)
        ShowHidePanel(failed, true);
}

void NotificationHandler::CallNotification(const std::string& message, ENotificationType type, bool show) {
    if (type != ENotificationType::LogType) return;
    // Switched before the message is checked, so an empty message still shows or hides the panel,
    // with the label's last text kept.
    ShowHidePanel(notificationObject.Get(), show);
    if (!message.empty())
        PutInformationText(message);
    else
        engine::Log::Warning("No Message found");
}

// Clearing _hasStarted makes the next success notice wait notificationStartWaitTime again; a
// delayed notice still pending is cancelled so it does not open after the reset.
void NotificationHandler::ResetOperator() {
    ShowHidePanel(levelFailedNotificationObject.Get(), false);
    _hasStarted = false;
    GameWait::CancleWait(this, kDelayedNoticeWait);
    ShowHidePanel(interactiveNotificationObject.Get(), false);
}

void NotificationHandler::ShowHidePanel(engine::GameObject* panel, bool show) {
    if (panel) panel->SetActive(show);
}

void NotificationHandler::HidePanelAfter(engine::GameObject* panel, float seconds) {
    // The callback holds a Ref instead of the raw pointer, so a panel destroyed during the wait
    // reads as null and ShowHidePanel skips it.
    GameWait::Wait(
        this, kPanelHideWait,
        [this, target = engine::Ref<engine::GameObject>(panel)] { ShowHidePanel(target.Get(), false); },
        seconds);
}

void NotificationHandler::CancelPanelHide() {
    GameWait::CancleWait(this, kPanelHideWait);
}

void NotificationHandler::PutInformationText(const std::string& text) {
    informationKey_ = text;
    PutText(notificationText, text);
}

void NotificationHandler::PutText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    engine::ui::Text* t = label.Get();
    if (!t) return;
    // Notice texts are text keys: the label's language receiver shows the current language's
    // text for the key. A label without one shows the key as it stands.
    if (LangChangeRecieve* receiver = t->GetComponent<LangChangeRecieve>())
        receiver->ChangeText(text);
    else
        t->SetText(text);
}

void NotificationHandler::Describe(engine::Fields<NotificationHandler>& f) {
    f("notificationObject", &NotificationHandler::notificationObject);
    f("notificationText", &NotificationHandler::notificationText);
    f("levelFailedNotificationObject", &NotificationHandler::levelFailedNotificationObject);
    f("levelFailedNotificationText", &NotificationHandler::levelFailedNotificationText);
    f("interactiveNotificationObject", &NotificationHandler::interactiveNotificationObject);
    f("interactiveNotificationText", &NotificationHandler::interactiveNotificationText);
    f("notificationStartWaitTime", &NotificationHandler::notificationStartWaitTime);
    f("notificationWaitTime", &NotificationHandler::notificationWaitTime);
    f("openNotificationEvent", &NotificationHandler::openNotificationEvent);
}

ZEN_COMPONENT(NotificationHandler);

}  // namespace Script::TrafficRuleSystem
