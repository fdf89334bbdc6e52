/*
 * Splits a timed stop between a clock and a display. The first entry starts EStartTime, which sets
 * _isInside; from then on Update lowers waitTime and derives counterTime, while the coroutine
 * reads both to choose the notice and detect the end. countdownRecorded_ blocks another start
 * until ResetOperator stops the coroutine and restores the shared state.
 */
#include "rules/TriggerCheckTimeHandler.h"

#include "shell/util/RoundHalfToEven.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "rules/LevelServices.h"
#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

void TriggerCheckTimeHandler::Start() {
    resetSubscription_.Subscribe(*this, [this] { ResetOperator(); });
}

void TriggerCheckTimeHandler::OnDestroy() {
    resetSubscription_.Unsubscribe();
}

void TriggerCheckTimeHandler::OnTriggerEnter(engine::Collider& other) {
    if (other.tag() != playerTag || countdownRecorded_) return;
    countdownRecorded_ = true;
    countdown_ = StartCoroutine(EStartTime());
}

void TriggerCheckTimeHandler::OnTriggerExit(engine::Collider& other) {
    if (other.tag() != playerTag) return;
    LevelServices::RaiseStop("", ETrafficRuleState::TrafficRuleSuccess, 0.0f);
}

std::string TriggerCheckTimeHandler::CountdownText(int seconds) const {
    // With 8 seconds left the text reads 5, until the rest falls to 4.5, which rounds to the even
    // 4. At 0.4 the rounded count is 0 but the text still reads 1.
    return fmt::format("{} {} {}", waitTimeMessage, std::clamp(seconds, 1, 5), timeMeasurement);
}

engine::Routine TriggerCheckTimeHandler::EStartTime() {
    _isInside = true;
    // The count shown from the very first notice is the real one (Update refreshes it from the
    // next frame on); a count of 0 here would flash "1" before the first real value.
    counterTime = RoundHalfToEven(waitTime);
    while (true) {
        // A wait that starts at zero or below finishes on the first step with no countdown notice.
        // The end is tested before the violation, so a wait that has run out still raises
        // OnTimeFinish after a rule was broken.
        if (!(waitTime > 0.0f)) {
            LevelServices::RaiseStop("GO", ETrafficRuleState::TrafficRuleSuccess, 1.0f);
            OnTimeFinish.Invoke();
            if (engine::GameObject* g = objectToChangeState.Get()) g->SetActive(false);
            co_return;
        }
        // Ending here leaves _isInside and countdownRecorded_ set: Update keeps lowering waitTime,
        // and a new entry starts nothing until a reset.
        if (LevelServices::HasViolatedARule()) co_return;
        if (counterTime != shownCount_ || shownText_.empty()) {
            shownCount_ = counterTime;
            shownText_ = CountdownText(counterTime);
        }
        LevelServices::RaiseStop(shownText_, ETrafficRuleState::TrafficRuleSuccess, maxWaitTime);
        co_await engine::NextFrame();
    }
}

void TriggerCheckTimeHandler::Update() {
    if (!_isInside) return;
    // Removes the overshoot of the last frame: 0.010 left minus a frame of 0.016 gives -0.006,
    // which the next Update turns into 0.
    if (waitTime <= 0.0f) {
        waitTime = 0.0f;
        return;
    }
    waitTime -= engine::Time::deltaTime();
    counterTime = RoundHalfToEven(waitTime);
}

void TriggerCheckTimeHandler::ResetOperator() {
    // The countdown is stopped as well as forgotten, so that a re-entry after the continue is the
    // only countdown showing.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
    countdownRecorded_ = false;
    _isInside = false;
    counterTime = 0;
    // The first countdown uses the authored waitTime and later ones maxWaitTime: with 3 and 5, the
    // stop lasts 3 seconds at first and 5 after a reset.
    waitTime = maxWaitTime;
    for (const engine::Ref<engine::GameObject>& obj : OnTimeFinishResetItemToDisable)
        if (engine::GameObject* g = obj.Get()) g->SetActive(false);
    // Runs after the disable list, so an object in both lists ends active.
    for (const engine::Ref<engine::GameObject>& obj : OnTimeFinishResetItemToEnable)
        if (engine::GameObject* g = obj.Get()) g->SetActive(true);
    // Takes down a notice that the stopped countdown may have left showing.
    LevelServices::RaiseStop("", ETrafficRuleState::TrafficRuleSuccess, 0.0f);
}

void TriggerCheckTimeHandler::Describe(engine::Fields<TriggerCheckTimeHandler>& f) {
    f("playerTag", &TriggerCheckTimeHandler::playerTag);
    f("waitTime", &TriggerCheckTimeHandler::waitTime);
    f("maxWaitTime", &TriggerCheckTimeHandler::maxWaitTime);
    f("objectToChangeState", &TriggerCheckTimeHandler::objectToChangeState);
    f("OnTimeFinish", &TriggerCheckTimeHandler::OnTimeFinish);
    f("OnTimeFinishResetItemToDisable", &TriggerCheckTimeHandler::OnTimeFinishResetItemToDisable);
    f("OnTimeFinishResetItemToEnable", &TriggerCheckTimeHandler::OnTimeFinishResetItemToEnable);
    f("waitTimeMessage", &TriggerCheckTimeHandler::waitTimeMessage);
    f("timeMeasurement", &TriggerCheckTimeHandler::timeMeasurement);
}

ZEN_COMPONENT(TriggerCheckTimeHandler);

}  // namespace Script::TrafficRuleSystem
