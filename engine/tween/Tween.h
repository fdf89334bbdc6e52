#pragma once
// Tween: a handle to a running tween, used to configure it fluently right after creating it:
//
//   Tweens::Move(panel.transform(), {0, 0, 0}, 0.25f).SetEase(Ease::OutBack).SetUpdate(true)
//       .OnComplete([this] { HideOrDestroy(); });
//
// The handle never dangles: once the tween has completed or been killed every call is ignored
// and IsActive() is false. Settings take effect from the next advance, so they must be made in
// the frame the tween is created (as in the example).

#include <memory>
#include <string>

#include "engine/tween/TweenCore.h"

namespace engine {
class Object;
}

namespace engine::tween {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseCurve curve);
    Tween& SetDelay(float seconds);
    // true: advance on unscaled (real) time, so the tween runs while the game is paused.
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1 loops forever
    // The object whose destruction stops the tween and whom Tweens::Kill(target) finds.
    Tween& SetTarget(const Object* target);
    Tween& SetId(std::string id);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);  // end of every loop
    Tween& OnComplete(std::function<void()> fn);      // once, after the last loop
    Tween& OnKill(std::function<void()> fn);          // when it stops for any reason

    void Pause();
    void Play();
    // Stops the tween; with `complete` it first jumps to the end value and runs OnComplete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool IsActive() const;   // not yet completed or killed
    bool IsPlaying() const;  // active, not paused and past its delay
    float Elapsed() const;   // seconds into the current loop
    float Duration() const;
    int CompletedLoops() const;

private:
    std::weak_ptr<TweenCore> core_;
};

}  // namespace engine::tween
