/*
 * Turns the player's car entering a trigger into a scene event and a notice on the hub. Enter and
 * exit share oneTimeUse: enter only reads it, exit sets it, and a checkpoint reset works it out
 * again from the bay. The interval type picks the hub event, and for CannotClose the exit sends
 * the matching hide.
 */
#include "rules/Notification.h"

#include "core/GameEvent.h"
#include "core/GamePlayManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace Script::TrafficRuleSystem {

namespace {
GamePlayManager* Hub(const engine::Component& trigger) {
    GamePlayManager* hub = GamePlayManager::Instance();
    if (!hub)
        engine::Log::Error(
            "Notification on '{}': the scene has no GamePlayManager, so the notice is not shown",
            trigger.name());
    return hub;
}
}  // namespace

void Notification::Start() {
    resetLink_ = GameEvent::SubscribeToReset(*this, [this] { ResetOperator(); });
}

void Notification::OnDestroy() {
    resetLink_.Reset();
}

void Notification::OnTriggerEnter(engine::Collider& other) {
    if (oneTimeUse || !other.CompareTag(kPlayerTag)) return;
    // Raised before the hub lookup, so its listeners still fire in a scene without a
    // GamePlayManager.
    OnEnterEvent.Invoke();
    GamePlayManager* hub = Hub(*this);
    if (!hub) return;
    if (notificationIntervalType == ENotificationIntervalType::CannotClose)
        hub->OnParked().Invoke(notificationMessage, trafficRuleState, true);
    else if (notificationIntervalType == ENotificationIntervalType::Close)
        hub->OnTrafficRule().Invoke(notificationMessage, trafficRuleState);
}

void Notification::OnTriggerExit(engine::Collider& other) {
    if (oneTimeUse || !other.CompareTag(kPlayerTag)) return;
    if (notificationIntervalType == ENotificationIntervalType::CannotClose)
        if (GamePlayManager* hub = Hub(*this))
            hub->OnParked().Invoke(notificationMessage, trafficRuleState, false);
    // Set on exit, not on enter: otherwise the check above would return early on the first pass
    // and a CannotClose notice would never get its hide.
    oneTimeUse = true;
}

void Notification::ResetOperator() {
    const ParkingPoints* bay = myParkingPoints.Get();
    // With no bay the flag becomes false even if the scene authored it true, so a reset arms such
    // a trigger.
    oneTimeUse = bay ? bay->IsParkedFinished() : false;
}

void Notification::Describe(engine::Fields<Notification>& f) {
    f("notificationMessage", &Notification::notificationMessage);
    f("trafficRuleState", &Notification::trafficRuleState);
    f("notificationIntervalType", &Notification::notificationIntervalType);
    f("OnEnterEvent", &Notification::OnEnterEvent);
    f("oneTimeUse", &Notification::oneTimeUse);
    f("myParkingPoints", &Notification::myParkingPoints);
}

ZEN_COMPONENT(Notification);

}  // namespace Script::TrafficRuleSystem
