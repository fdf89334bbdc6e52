#pragma once
// BuildInRuleChecker: the stop line of a traffic light, a rule zone. From the moment the car
// enters until it leaves, it looks at the light every frame (the first time at once, in the
// physics step of the entry): whenever the light is not green, the level fails with the zone's
// rule text. Entering on red or amber fails at once; entering on green and leaving on green
// passes; still standing on the line when the light turns fails. The watch also ends as soon as
// any rule has been violated. A stop line without a rule manager still raises its failure and
// notice but starts no check loop.

#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "rules/RuleChecker.h"
#include "rules/TrafficLightVisualController.h"

namespace Script::TrafficRuleSystem {

class BuildInRuleChecker : public RuleChecker {
public:
    // Raised once the failure notice has been sent.
    engine::SerializedEvent<> onRuleViolationEvent;
    // The light this stop line belongs to.
    engine::Ref<TrafficLightVisualController> trafficLightVisualController;
    // The car is on the line and the light is being watched.
    bool _startChecking = false;

    void OnEnterCheck(engine::Collider& other) override;
    void OnExitCheck() override;
    void OnTriggerPureExitCheck() override {}
    void OnResetExtras() override { StopWatch(); }

    // Fails the level: outcome events, result record, failure notice (then onRuleViolationEvent),
    // and the violation flag, in this order.
    void OnRuleViolation();

    static void Describe(engine::Fields<BuildInRuleChecker>& f);

private:
    engine::Routine StartWait();
    void StopWatch();

    engine::CoroutineHandle watch_;
    bool reportedNoLight_ = false;
};

}  // namespace Script::TrafficRuleSystem
