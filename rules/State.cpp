/*
 * Runs two coroutines for a task state: one polls the conditions and stores the result, the other
 * drives the first call and the repeated updates. They do not start each other; a caller reads the
 * stored result and calls StartState or StopState.
 */
#include "rules/State.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace Script::TrafficRuleSystem {

void State::Start() {
    if (!conditionRoutine_) conditionRoutine_ = StartCoroutine(EConditionCheck());
}

engine::Routine State::EConditionCheck() {
    while (checkCondition) {
        // The result is as old as the last check, so with checkWaitTime 0.5 a change can go
        // unnoticed for about half a second.
        allConditionSatisfied_ = EvaluateConditions();
        co_await engine::Seconds(checkWaitTime);
    }
}

bool State::EvaluateConditions() {
    bool all = true;
    for (std::size_t i = 0; i < condition.size(); ++i) {
        StateCondition* c = condition[i].Get();
        if (!c) {
            // The flag is shared by the whole list and is not cleared here, so one missing entry
            // is logged once instead of on each check.
            if (!reportedMissing_) {
                engine::Log::Error(
                    "{} on '{}': condition[{}] names no state condition, so the state never starts; "
                    "fix the condition list",
                    TypeName(), name(), i);
                reportedMissing_ = true;
            }
            all = false;
            continue;
        }
        if (!c->ConditionChecker()) all = false;
    }
    return all;
}

void State::StartState() {
    if (runRoutine_ || starting_) return;
    // The routine runs up to its first wait inside StartCoroutine; a listener of onFirstCallEvent
    // that starts the state again must find it already starting.
    starting_ = true;
    runRoutine_ = StartCoroutine(ERunState());
    starting_ = false;
}

engine::Routine State::ERunState() {
    FirstCall();
    onFirstCallEvent.Invoke();
    // Set after the first call and its event, so IsRunning is still false while those run.
    isRunning_ = true;
    // With x = 2 and y = 0.5, updates come about 2, 2.5 and 3 seconds after the start.
    co_await engine::Seconds(checkStateCallDurationWaitTime.x);
    while (isRunning_) {
        UpdateCall();
        co_await engine::Seconds(checkStateCallDurationWaitTime.y);
    }
}

void State::StopState() {
    LastCall();
    onLastCallEvent.Invoke();
    isRunning_ = false;
    if (runRoutine_) StopCoroutine(runRoutine_);
    // An empty handle lets StartState pass its guard again.
    runRoutine_ = {};
}

void State::Describe(engine::Fields<State>& f) {
    f("condition", &State::condition);
    f("checkWaitTime", &State::checkWaitTime);
    f("checkStateCallDurationWaitTime", &State::checkStateCallDurationWaitTime);
    f("onFirstCallEvent", &State::onFirstCallEvent);
    f("onLastCallEvent", &State::onLastCallEvent);
    f("checkCondition", &State::checkCondition);
}

}  // namespace Script::TrafficRuleSystem
