#pragma once
// NotificationHandler: the driving screen's three notice panels and the rules of when they show.
//   information notice (notificationObject / notificationText): the rule of the stretch just
//     entered or the bay just reached. The first one of a run waits notificationStartWaitTime
//     (the level's opening moments), later ones appear at once; each stays notificationWaitTime
//     seconds unless another notice replaces it. Parking notices stay until their sender hides them.
//   failure notice (levelFailedNotificationObject / levelFailedNotificationText): the broken
//     rule; it stays until a reset to checkpoint.
//   timed notice (interactiveNotificationObject / interactiveNotificationText): the countdown of
//     a compulsory wait; it hides a given time after the last update.
// The display listens to GamePlayManager (OnTrafficRule, OnStop, OnParked, OnNotificationCall)
// and to its own openNotificationEvent for scene-bound senders. A panel shows and hides through
// its object's active flag; showing one again replays its appearing animation.
//
// Texts are text keys; each goes onto its label through the label's language receiver
// (LangChangeRecieve.ChangeText), which shows the current language's text for it.
//
// Delays run as keyed waits (GameWait) with two keys: the delayed information notice, and the
// delayed hide of a panel. The information and timed panels share the hide key: while either
// hide is pending a second one is not scheduled, and cancelling one cancels whichever is pending.

#include <string>

#include "core/ETrafficRuleState.h"
#include "core/ICheckPointReset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "engine/ui/Text.h"
#include "rules/ENotificationType.h"

class GamePlayManager;

namespace Script::TrafficRuleSystem {

class NotificationHandler : public engine::Component, public InterfaceHolder::ICheckPointReset {
public:
    // Keys of the two keyed waits (the names of the operations they call).
    static constexpr const char* kDelayedNoticeWait = "NotificationSuccessConditionCall";
    static constexpr const char* kPanelHideWait = "ShowHidePanel";

    engine::Ref<engine::GameObject> notificationObject;
    engine::Ref<engine::ui::Text> notificationText;
    engine::Ref<engine::GameObject> levelFailedNotificationObject;
    engine::Ref<engine::ui::Text> levelFailedNotificationText;
    engine::Ref<engine::GameObject> interactiveNotificationObject;
    engine::Ref<engine::ui::Text> interactiveNotificationText;
    // Seconds before the first information notice of a run.
    float notificationStartWaitTime = 0.0f;
    // Seconds an information notice stays.
    float notificationWaitTime = 5.0f;
    // Entry point for scene-bound senders (text, kind, show); CallNotification listens.
    engine::SerializedEvent<std::string, ENotificationType, bool> openNotificationEvent;

    // The first information notice of the run has been shown.
    bool _hasStarted = false;
    // Guard against OnTrafficRule being raised again from inside TrafficRuleUI.
    bool _isUsing = false;

    // A rule text with its outcome (rule zones, route, notice triggers).
    void TrafficRuleUI(const std::string& text, ETrafficRuleState state);
    // Shows the information notice now and schedules its hide.
    void NotificationSuccessConditionCall();
    // Countdown of a compulsory wait; an empty text hides the timed notice.
    void StopRule(const std::string& text, ETrafficRuleState state, float waitTime);
    // A notice that stays until its sender hides it (parking bays, notice triggers).
    void OnParkNotificationCall(const std::string& text, ETrafficRuleState state, bool show);
    // Scene-bound senders: only LogType is shown.
    void CallNotification(const std::string& message, ENotificationType type, bool show);
    // Continue from checkpoint: failure and timed notices go, the next information notice waits again.
    void ResetOperator() override;

    // The text key last put on the information notice (what it shows while it is visible).
    const std::string& InformationText() const { return informationKey_; }

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<NotificationHandler>& f);

private:
    void ShowHidePanel(engine::GameObject* panel, bool show);
    void HidePanelAfter(engine::GameObject* panel, float seconds);
    void CancelPanelHide();
    static void PutText(const engine::Ref<engine::ui::Text>& label, const std::string& text);

    void PutInformationText(const std::string& text);

    std::string informationKey_;
    engine::Subscription trafficRuleLink_;
    engine::Subscription stopLink_;
    engine::Subscription parkedLink_;
    engine::Subscription notificationCallLink_;
    engine::Subscription openLink_;
    engine::Subscription resetLink_;
};

}  // namespace Script::TrafficRuleSystem
