#pragma once
// TaskTimeOut: named time-outs. A time-out waits in steps of one second of real time (time scale
// does not hold it) on the shared runner (FunctionDelay), then calls onTimeout; cancelled, it
// calls onCancelled instead.
//
// The wait: 0 seconds means 3 seconds. After each one-second step the remaining time drops by 1
// and the cancellation is checked, so a cancel is noticed only at the next step, and a time-out
// fires once the remaining time is no longer above 0 (0.25 s fires after 1 s, 3 s after 3 s).
// A negative (or not-a-number) time fires at once.
//
// Starting a time-out under a name that is running cancels the running one first (its
// onCancelled runs when it notices, at its next step). Everything runs on the main thread.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "shell/timing/CancellationSource.h"
#include "shell/timing/TimeOut.h"

namespace KelmoPlugins {

class TaskTimeOut {
public:
    TaskTimeOut() = delete;

    using Callback = std::function<void()>;

    // False (logged) when no world is running to host the wait.
    static bool NewTimeOut(const std::string& name, float seconds, Callback onCancelled, Callback onTimeout);
    // Cancels and disposes the named time-out and forgets the name; unknown names are ignored.
    static void Cancel(const std::string& name);
    // Cancels every running time-out and clears the names.
    static void CancelAll();
    // Forgets the name without cancelling: that wait still runs, but can no longer be cancelled.
    static bool Remove(const std::string& name);

    static bool IsRunning(const std::string& name) {
        const TimeOuts* t = engine::FindCurrentService<TimeOuts>();
        return t && t->sources_.count(name) > 0;
    }
    static std::size_t RunningCount() {
        const TimeOuts* t = engine::FindCurrentService<TimeOuts>();
        return t ? t->sources_.size() : 0;
    }

private:
    using Source = std::shared_ptr<CancellationSource>;
    class Outcome;

    static engine::Routine EWait(std::string name, Source source, float seconds, Callback onCancelled,
                                 Callback onTimeout);
    static void Finish(const std::string& name, const Source& source, std::optional<TimeOut_E> result,
                       const Callback& onCancelled, const Callback& onTimeout);
    static void CancelSource(CancellationSource& source);

    // The current World's time-outs (a service, see engine/core/Services.h): they run on its
    // FunctionDelay runner, so without a World there are none.
    struct TimeOuts {
        std::map<std::string, Source> sources_;
        bool cancellingAll_ = false;
    };
};

}  // namespace KelmoPlugins
