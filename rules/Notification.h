#pragma once
// Notification: a notice trigger on the road. When the player's car (a collider tagged "Player")
// enters, it raises OnEnterEvent and sends its text to the notice display:
//   Close        as a rule notice (GamePlayManager.OnTrafficRule): an information notice that
//                hides itself, or a failure notice for a failed state;
//   CannotClose  as a notice that stays (GamePlayManager.OnParked, shown) until the car leaves.
// After the first pass the trigger is silent (oneTimeUse). A reset to checkpoint lets it speak
// again, except a trigger before a bay that is already finished.

#include <string>

#include "core/ETrafficRuleState.h"
#include "core/ICheckPointReset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "engine/physics/Collider.h"
#include "rules/ENotificationIntervalType.h"
#include "rules/ParkingPoints.h"

namespace Script::TrafficRuleSystem {

class Notification : public engine::Component, public InterfaceHolder::ICheckPointReset {
public:
    static constexpr const char* kPlayerTag = "Player";

    // Text key of the notice.
    std::string notificationMessage;
    ETrafficRuleState trafficRuleState = ETrafficRuleState::TrafficRuleSuccess;
    ENotificationIntervalType notificationIntervalType = ENotificationIntervalType::Close;
    engine::SerializedEvent<> OnEnterEvent;
    // Set after the first pass; while set the trigger is silent.
    bool oneTimeUse = false;
    // Optional: the bay this trigger leads to; decides oneTimeUse after a reset.
    engine::Ref<ParkingPoints> myParkingPoints;

    void ResetOperator() override;

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::Fields<Notification>& f);

private:
    engine::Subscription resetLink_;
};

}  // namespace Script::TrafficRuleSystem
