#pragma once
// CallFunctionAfterTime: a timetable of calls. On its first frame the entries are sorted by time
// (entries with equal times keep their authored order); while `autoStart` is set it adds each
// frame's scaled time to its clock and, once the earliest entry's time is reached, calls that
// entry and drops it: at most one call per frame.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"

class CallFunctionAfterTime : public engine::Component {
public:
    struct TimedCall {
        float callTime = 0.0f;  // seconds of game time after the clock started
        engine::SerializedEvent<> functionToCall;

        static void Describe(engine::Fields<TimedCall>& f);
    };

    std::vector<TimedCall> calls;
    bool autoStart = true;

    // Starts (or resumes) the clock.
    void StartExecuting() { autoStart = true; }
    float ElapsedTime() const { return elapsed_; }

    void Start() override;
    void Update() override;

    static void Describe(engine::Fields<CallFunctionAfterTime>& f);

private:
    float elapsed_ = 0.0f;
};
