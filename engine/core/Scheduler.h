#pragma once
// Scheduler: owns every running routine's coroutine frame and resumes each at its wait point.
// The world calls the Resume* functions at fixed points of the frame (see World.h).

#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine up to its first wait. Returns a null handle if it finished at once.
    CoroutineHandle Start(Component* host, Routine routine);
    void Stop(CoroutineHandle h);
    void StopAllFor(const Component* host);
    void StopAll();
    bool IsRunning(CoroutineHandle h) const;
    std::size_t Count() const;

    // Frame points. `frame` is the frame counter, `time`/`realTime` the clocks, `fixedStep` the
    // count of fixed steps run so far.
    void ResumeFixedStep(std::uint64_t fixedStep);
    void ResumeUpdate(std::uint64_t frame, double time, double realTime);
    void ResumeEndOfFrame(std::uint64_t frame);

    // Used by the awaiters.
    void Park(std::coroutine_handle<> leaf, WaitKind kind, double duration, std::function<bool()> pred);
    static Scheduler* Running();
    void MarkFailed();
    // The component whose routine is running now (nullptr outside a routine or for a hostless one).
    const Component* RunningHost() const;

    // Clock values in force while routines run (set by the world before each Resume*).
    void SetClocks(std::uint64_t frame, std::uint64_t fixedStep, double time, double realTime) {
        frame_ = frame;
        fixedStep_ = fixedStep;
        time_ = time;
        realTime_ = realTime;
    }

private:
    struct Entry;
    void Run(Entry& e, std::coroutine_handle<> h);
    template <typename Pred>
    void ResumeWhere(Pred ready);
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    Entry* running_ = nullptr;
    int resumeDepth_ = 0;
    std::uint64_t frame_ = 0, fixedStep_ = 0;
    double time_ = 0, realTime_ = 0;
};

}  // namespace engine
