/*
 * Runs named time-outs as routines that poll a shared cancellation source once per second.
 * NewTimeOut registers the source and starts EWait; Cancel drops the entry and cancels the source,
 * which EWait sees after its next step. Each ending goes through Finish, and Outcome covers a
 * routine destroyed before it got a result.
 */
#include "shell/timing/TaskTimeOut.h"

#include "engine/core/Log.h"
#include "shell/timing/FunctionDelay.h"

namespace KelmoPlugins {

// Reports a wait that ended without a result: its routine was stopped (the runner went away, for
// instance with the world). Such a time-out neither fires nor counts as cancelled.
class TaskTimeOut::Outcome {
public:
    Outcome(const std::string& name, Source source) : name_(name), source_(std::move(source)) {}
    Outcome(const Outcome&) = delete;
    Outcome& operator=(const Outcome&) = delete;
    ~Outcome() {
        if (!delivered) Finish(name_, source_, std::nullopt, nullptr, nullptr);
    }
    bool delivered = false;

private:
    std::string name_;
    Source source_;
};

bool TaskTimeOut::NewTimeOut(const std::string& name, float seconds, Callback onCancelled, Callback onTimeout) {
    FunctionDelay* runner = FunctionDelay::Runner();
    if (!runner) {
        engine::Log::Error("TaskTimeOut: time-out '{}' not started: no world is running", name);
        return false;
    }
    // The old wait holds its own reference to its source, so it still sees the cancel after the
    // name passes to the new one.
    if (IsRunning(name)) Cancel(name);
    auto source = std::make_shared<CancellationSource>();
    // Registered before the routine starts, so a time-out that fires at once finds its entry to
    // forget.
    engine::CurrentService<TimeOuts>().sources_[name] = source;
    runner->StartCoroutine(EWait(name, source, seconds, std::move(onCancelled), std::move(onTimeout)));
    return true;
}

engine::Routine TaskTimeOut::EWait(std::string name, Source source, float seconds, Callback onCancelled,
                                   Callback onTimeout) {
    Outcome outcome(name, source);
    const CancellationToken token = source->Token();
    // Example: 2.5 goes to 1.5, 0.5 and -0.5, so it fires after three steps.
    double remaining = seconds == 0.0f ? 3.0 : static_cast<double>(seconds);
    // Written as a negation so that not-a-number, which fails every comparison, is caught as well.
    if (!(remaining > 0))
        engine::Log::Warning("TaskTimeOut: time-out '{}' was given {} seconds; it fires at once", name, seconds);
    TimeOut_E result = TimeOut_E::completed;
    while (remaining > 0) {
        co_await engine::RealSeconds(1);
        remaining -= 1;
        // Checked after the last step too, so a cancel during the final second wins over
        // completion.
        if (token.IsCancellationRequested()) {
            engine::Log::Info("TotalTime Cancelled");
            result = TimeOut_E::cancelled;
            break;
        }
    }
    // Set before Finish, so that Outcome's destructor does not report a second ending.
    outcome.delivered = true;
    Finish(name, source, result, onCancelled, onTimeout);
}

void TaskTimeOut::Finish(const std::string& name, const Source& source, std::optional<TimeOut_E> result,
                         const Callback& onCancelled, const Callback& onTimeout) {
    // The name may already belong to a newer time-out; only this wait's own entry goes.
    auto forget = [&] {
        TimeOuts* t = engine::FindCurrentService<TimeOuts>();
        if (!t) return;
        auto it = t->sources_.find(name);
        if (it != t->sources_.end() && it->second == source) t->sources_.erase(it);
    };
    if (result == TimeOut_E::completed) {
        // The name is freed before the callback, so onTimeout can start a new time-out under it
        // without cancelling this one.
        forget();
        if (onTimeout) onTimeout();
    } else if (result == TimeOut_E::cancelled) {
        // No entry to forget: Cancel and CancelAll removed it before they cancelled the source.
        if (onCancelled) onCancelled();
    } else {
        forget();
        engine::Log::Warning("Task didn't completed or cancelled.");
    }
}

void TaskTimeOut::CancelSource(CancellationSource& source) {
    if (!source.Cancel()) engine::Log::Warning("Dispose exception: the time-out's source was already disposed");
    source.Dispose();
}

void TaskTimeOut::Cancel(const std::string& name) {
    TimeOuts* t = engine::FindCurrentService<TimeOuts>();
    if (!t) return;
    auto it = t->sources_.find(name);
    if (it == t->sources_.end()) return;
    Source source = it->second;
    t->sources_.erase(it);
    CancelSource(*source);
}

void TaskTimeOut::CancelAll() {
    TimeOuts* t = engine::FindCurrentService<TimeOuts>();
    if (!t || t->cancellingAll_) return;
    t->cancellingAll_ = true;
    std::map<std::string, Source> all;
    // The names are emptied before any source is cancelled, so the loop walks a private map that
    // other calls cannot change. The flag makes a nested CancelAll return at once.
    all.swap(t->sources_);
    for (auto& [name, source] : all) CancelSource(*source);
    t->cancellingAll_ = false;
}

bool TaskTimeOut::Remove(const std::string& name) {
    TimeOuts* t = engine::FindCurrentService<TimeOuts>();
    return t && t->sources_.erase(name) > 0;
}

}  // namespace KelmoPlugins
