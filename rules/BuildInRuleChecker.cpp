/*
 * Judges a traffic light's stop line with a coroutine that runs while the car is on it. Entering
 * starts the watch; leaving or a reset stops it. A light that is not green leads to
 * OnRuleViolation, which sets the shared violation flag and so ends the loop.
 */
#include "rules/BuildInRuleChecker.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "rules/LevelServices.h"

namespace Script::TrafficRuleSystem {

void BuildInRuleChecker::OnEnterCheck(engine::Collider& /*other*/) {
    // Set before the coroutine starts, since its first pass runs at once and would end on a false
    // flag. Stopping the old watch keeps a second entry from leaving two loops running.
    _startChecking = true;
    StopWatch();
    watch_ = StartCoroutine(StartWait());
}

void BuildInRuleChecker::OnExitCheck() {
    _startChecking = false;
    StopWatch();
}

void BuildInRuleChecker::StopWatch() {
    if (watch_) StopCoroutine(watch_);
    watch_ = {};
}

engine::Routine BuildInRuleChecker::StartWait() {
    while (_startChecking && !LevelServices::HasViolatedARule()) {
        const TrafficLightVisualController* light = trafficLightVisualController.Get();
        if (!light) {
            // Without its light the line cannot tell red from green; it judges nobody.
            if (!reportedNoLight_) {
                engine::Log::Error(
                    "BuildInRuleChecker on '{}': trafficLightVisualController names no traffic light, "
                    "so crossing this stop line is never judged; set the light it belongs to",
                    name());
                // Limits the error to one line per component; the loop goes on and judges by a
                // light that is set later.
                reportedNoLight_ = true;
            }
        } else if (!light->isGreen) {
            OnRuleViolation();
        }
        co_await engine::NextFrame();
    }
}

void BuildInRuleChecker::OnRuleViolation() {
    LevelServices::OnLevelFailedCall(rulesToFollow);
    LevelServices::SetGameStateFailed();
    OnNotificationCall([this] { onRuleViolationEvent.Invoke(); }, ETrafficRuleState::TrafficRuleFailed);
    // StartWait tests this same flag on each stop line, so setting it ends their watches too.
    LevelServices::SetHasViolatedARule(true);
    engine::Log::Error("{} has been Violated at the stop line '{}'.", rulesToFollow, name());
}

void BuildInRuleChecker::Describe(engine::Fields<BuildInRuleChecker>& f) {
    f.Inherit<RuleChecker>();
    f("onRuleViolationEvent", &BuildInRuleChecker::onRuleViolationEvent);
    f("trafficLightVisualController", &BuildInRuleChecker::trafficLightVisualController);
}

ZEN_COMPONENT(BuildInRuleChecker);

}  // namespace Script::TrafficRuleSystem
