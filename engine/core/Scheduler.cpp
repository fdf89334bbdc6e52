#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

struct Scheduler::Entry {
    std::uint64_t id = 0;
    const Component* host = nullptr;
    Routine root;
    std::coroutine_handle<> leaf;  // innermost suspended routine of the chain
    WaitKind kind = WaitKind::None;
    double wakeAt = 0;               // Seconds / RealSeconds
    std::uint64_t parkedFrame = 0;   // frame in which the wait began
    std::uint64_t parkedFixed = 0;   // fixed step count when the wait began
    std::function<bool()> pred;      // Until
    bool stopped = false;            // to be destroyed; never resumed again
    bool failed = false;
};

namespace {
thread_local Scheduler* g_running = nullptr;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (auto c = h.promise().continuation) return c;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine stopped by an exception: {}", e.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown exception");
    }
    // The exception ends the whole chain; a parent is not resumed as if the child had succeeded.
    continuation = nullptr;
    if (auto* s = Scheduler::Running()) s->MarkFailed();
}

void detail::Park(std::coroutine_handle<> leaf, WaitKind kind, double duration, std::function<bool()> pred) {
    Scheduler* s = Scheduler::Running();
    if (!s) {
        // A routine awaited outside the scheduler (driven by hand): it simply stays suspended.
        Log::Error("A routine waited outside of StartCoroutine; it will not be resumed");
        return;
    }
    s->Park(leaf, kind, duration, std::move(pred));
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() {
    // Frames are destroyed here (Routine destructors), never while running.
    entries_.clear();
}

Scheduler* Scheduler::Running() { return g_running; }

void Scheduler::MarkFailed() {
    if (running_) running_->failed = true;
}

const Component* Scheduler::RunningHost() const { return running_ ? running_->host : nullptr; }

void Scheduler::Park(std::coroutine_handle<> leaf, WaitKind kind, double duration, std::function<bool()> pred) {
    Entry* e = running_;
    if (!e) return;
    e->leaf = leaf;
    e->kind = kind;
    e->parkedFrame = frame_;
    e->parkedFixed = fixedStep_;
    e->pred = std::move(pred);
    if (kind == WaitKind::Seconds) e->wakeAt = time_ + duration;
    if (kind == WaitKind::RealSeconds) e->wakeAt = realTime_ + duration;
}

void Scheduler::Run(Entry& e, std::coroutine_handle<> h) {
    Entry* prevEntry = running_;
    Scheduler* prevSched = g_running;
    running_ = &e;
    g_running = this;
    ++resumeDepth_;
    e.kind = WaitKind::None;
    h.resume();
    --resumeDepth_;
    running_ = prevEntry;
    g_running = prevSched;
    if (e.root.Done() || e.failed) e.stopped = true;
}

CoroutineHandle Scheduler::Start(Component* host, Routine routine) {
    if (!routine.Valid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->host = host;
    entry->root = std::move(routine);
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    Run(e, e.root.handle());
    if (e.stopped) {
        if (resumeDepth_ == 0) Sweep();
        return {};
    }
    return {e.id};
}

void Scheduler::Stop(CoroutineHandle h) {
    for (auto& e : entries_)
        if (e->id == h.id) e->stopped = true;
    if (resumeDepth_ == 0) Sweep();
}

void Scheduler::StopAllFor(const Component* host) {
    bool any = false;
    for (auto& e : entries_)
        if (e->host == host && !e->stopped) e->stopped = any = true;
    if (any && resumeDepth_ == 0) Sweep();
}

void Scheduler::StopAll() {
    for (auto& e : entries_) e->stopped = true;
    if (resumeDepth_ == 0) Sweep();
}

bool Scheduler::IsRunning(CoroutineHandle h) const {
    for (auto& e : entries_)
        if (e->id == h.id) return !e->stopped;
    return false;
}

std::size_t Scheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

void Scheduler::Sweep() {
    // Destroying a frame runs the destructors of its locals; never do it for a running chain.
    std::erase_if(entries_, [this](const std::unique_ptr<Entry>& e) { return e->stopped && e.get() != running_; });
}

template <typename Pred>
void Scheduler::ResumeWhere(Pred ready) {
    // Routines started while resuming are appended and wait for the next matching point.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.stopped || e.kind == WaitKind::None) continue;
        if (!ready(e)) continue;
        Run(e, e.leaf);
    }
    if (resumeDepth_ == 0) Sweep();
}

void Scheduler::ResumeFixedStep(std::uint64_t fixedStep) {
    fixedStep_ = fixedStep;
    ResumeWhere([&](const Entry& e) { return e.kind == WaitKind::FixedStep && e.parkedFixed < fixedStep; });
}

void Scheduler::ResumeUpdate(std::uint64_t frame, double time, double realTime) {
    frame_ = frame;
    time_ = time;
    realTime_ = realTime;
    ResumeWhere([&](Entry& e) {
        if (e.parkedFrame >= frame) return false;  // every wait lasts at least into the next frame
        switch (e.kind) {
            case WaitKind::NextFrame: return true;
            case WaitKind::Seconds: return time >= e.wakeAt;
            case WaitKind::RealSeconds: return realTime >= e.wakeAt;
            case WaitKind::Until: return !e.pred || e.pred();
            default: return false;
        }
    });
}

void Scheduler::ResumeEndOfFrame(std::uint64_t frame) {
    frame_ = frame;
    ResumeWhere([&](const Entry& e) { return e.kind == WaitKind::EndOfFrame; });
}

}  // namespace engine
