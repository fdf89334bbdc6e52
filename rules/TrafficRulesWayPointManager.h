#pragma once
// TrafficRulesWayPointManager: judges the route gates of one level. When the car enters a gate,
// every gate of the list with that number is judged, in list order:
//   - a closed gate fails the level: the violation flag is set, the failure notice shows
//     gameFailedNotification, the level is marked failed and the level-failed events run, then
//     onRuleViolation is raised;
//   - an open gate shows ruleExplainNotification as an information notice, raises
//     onRuleFollowed, shows the bay it leads to, switches its scenery and opens its successors.
// The manager does not look at the violation flag: entering a closed gate after another failure
// fails again.
//
// A reset to checkpoint puts every gate back to its authored state and its scenery back, while
// the objects tied to finished bays stay as the bays say (finished bays stay finished).
//
// Subscribes to the gates on its first frame; once disabled it stops listening to them for good.

#include <string>
#include <vector>

#include "core/ICheckPointReset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "rules/TrafficRuleWayPointCaller.h"

namespace Script::TrafficRuleSystem {

class TrafficRulesWayPointManager : public engine::Component, public InterfaceHolder::ICheckPointReset {
public:
    // Every gate of the level.
    std::vector<engine::Ref<TrafficRuleWayPointCaller>> trafficRuleWayPointCallers;
    // Failure text (the rule's name).
    std::string gameFailedNotification = "Wrong Path Taken";
    // Information text sent on every correct pass.
    std::string ruleExplainNotification;
    engine::SerializedEvent<> onRuleViolation;
    engine::SerializedEvent<> onRuleFollowed;
    // Number of the gate last entered.
    int currentID = 0;

    // The car entered a gate numbered `id`.
    void OnEnter(int id);
    void ResetOperator() override;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<TrafficRulesWayPointManager>& f);

private:
    void Fail();
    void Pass(const TrafficRuleWayPointCaller& gate);
    void UnsubscribeGates();

    engine::SubscriptionSet gateLinks_;
    engine::Subscription resetSubscription_;
};

}  // namespace Script::TrafficRuleSystem
