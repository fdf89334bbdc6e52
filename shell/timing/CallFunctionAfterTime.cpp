/*
 * Runs a timetable of calls against its own clock: Start() sorts the entries by time, and Update()
 * relies on that order by looking at the front entry alone.
 */
#include "shell/timing/CallFunctionAfterTime.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"

void CallFunctionAfterTime::Start() {
    std::stable_sort(calls.begin(), calls.end(),
                     [](const TimedCall& a, const TimedCall& b) { return a.callTime < b.callTime; });
}

void CallFunctionAfterTime::Update() {
    if (!autoStart || calls.empty()) return;
    elapsed_ += engine::Time::deltaTime();
    // The clock is not reset after a call, so with entries at 1 and 3 seconds the second follows
    // two seconds after the first.
    if (elapsed_ < calls.front().callTime) return;
    // Taken out first: the call may add entries or destroy this component.
    TimedCall due = std::move(calls.front());
    calls.erase(calls.begin());
    due.functionToCall.Invoke();
}

void CallFunctionAfterTime::Describe(engine::Fields<CallFunctionAfterTime>& f) {
    f("calls", &CallFunctionAfterTime::calls);
    f("autoStart", &CallFunctionAfterTime::autoStart);
}

ZEN_COMPONENT(CallFunctionAfterTime);

void CallFunctionAfterTime::TimedCall::Describe(engine::Fields<TimedCall>& f) {
    f("callTime", &TimedCall::callTime);
    f("functionToCall", &TimedCall::functionToCall);
}
