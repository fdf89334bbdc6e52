#pragma once
// Routines: work that waits across frames, written as C++20 coroutines.
//
//   engine::Routine EBlink(Light* l) {
//       while (true) { l->Toggle(); co_await engine::Seconds(0.5f); }
//   }
//   StartCoroutine(EBlink(light));
//
// A Routine is lazy and move-only. Component::StartCoroutine hands it to the world's scheduler,
// which runs it at once up to its first wait and then owns the coroutine frame. Waits:
//   NextFrame()       resume in the next frame, after Update
//   Seconds(t)        t seconds of scaled game time (time scale 0 pauses it)
//   RealSeconds(t)    t seconds of unscaled real time
//   FixedStep()       resume after the next physics step
//   EndOfFrame()      resume at the end of this frame, after rendering
//   Until(pred)       resume in the first frame after Update where pred() is true
//   co_await Other()  run another routine to its end, then continue
// A routine stops when it returns, when StopCoroutine(handle) is called, when its host object is
// deactivated or when its host component is destroyed. An exception escaping a routine is logged
// and ends that routine only.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    bool Valid() const { return static_cast<bool>(h_); }
    bool Done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }

    // Awaiting a routine from another routine runs it to its end first.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        h_.promise().continuation = parent;
        return h_;
    }
    void await_resume() const noexcept {}

private:
    Handle h_;
};

// What a suspended routine waits for. Filled in by the awaiters below through the scheduler.
enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, RealSeconds, FixedStep, EndOfFrame, Until };

namespace detail {
// Parks the currently running routine (the scheduler knows which) on a wait.
void Park(std::coroutine_handle<> leaf, WaitKind kind, double duration, std::function<bool()> pred);
}

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::Park(h, WaitKind::NextFrame, 0, nullptr); }
    void await_resume() const noexcept {}
};
struct Seconds {
    explicit Seconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::Park(h, WaitKind::Seconds, seconds, nullptr); }
    void await_resume() const noexcept {}
};
struct RealSeconds {
    explicit RealSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::Park(h, WaitKind::RealSeconds, seconds, nullptr); }
    void await_resume() const noexcept {}
};
struct FixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::Park(h, WaitKind::FixedStep, 0, nullptr); }
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::Park(h, WaitKind::EndOfFrame, 0, nullptr); }
    void await_resume() const noexcept {}
};
struct Until {
    explicit Until(std::function<bool()> p) : pred(std::move(p)) {}
    std::function<bool()> pred;
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> h) { detail::Park(h, WaitKind::Until, 0, std::move(pred)); }
    void await_resume() const noexcept {}
};

// Identifies a started routine for StopCoroutine. Zero means "not running".
struct CoroutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const CoroutineHandle&, const CoroutineHandle&) = default;
};

}  // namespace engine
