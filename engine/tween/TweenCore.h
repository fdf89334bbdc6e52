#pragma once
// The state of one running tween. Owned by the TweenSystem; code holds Tween handles instead.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

enum class LoopType {
    Restart,  // every loop runs start -> end
    Yoyo,     // odd loops run end -> start
};

struct TweenCore {
    std::uint64_t id = 0;
    // What the tween animates: a destroyed target stops the tween silently (no completion).
    bool hasTarget = false;
    ObjectId target;
    ObjectId targetObject;  // the target component's GameObject (Kill by object finds it)
    std::string stringId;   // optional label for Kill(id)

    float duration = 0;  // seconds, >= 0
    float delay = 0;     // seconds before the start values are read
    Ease ease = Ease::OutQuad;
    EaseCurve curve;        // overrides `ease` when set
    bool unscaled = false;  // true: runs on real time (keeps going at time scale 0)
    int loops = 1;          // -1: forever
    LoopType loopType = LoopType::Restart;

    // Set by the factory: reads the start value (when the delay is over) and applies eased progress.
    std::function<void()> capture;
    std::function<void(float eased)> apply;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Runtime.
    float delayLeft = 0;
    float elapsed = 0;  // within the current loop
    int completedLoops = 0;
    bool started = false;
    bool paused = false;
    bool complete = false;
    bool killed = false;
};

}  // namespace engine::tween
