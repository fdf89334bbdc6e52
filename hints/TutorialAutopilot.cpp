/*
 * Plays the demo of whichever hint showed last: Start subscribes to the hints, their onShown
 * callback rewinds the playback state, and Update sends out the steps that have come due.
 */
#include "hints/TutorialAutopilot.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "hints/GamePlayHelperBase.h"

void TutorialAutopilot::Start() {
    for (GamePlayHelperBase* hint : engine::FindObjectsOfType<GamePlayHelperBase>(true)) Follow(*hint);
    if (hints_ == 0)
        engine::Log::Error("TutorialAutopilot on '{}': the level has no hints, so there is nothing to do", name());
}

void TutorialAutopilot::Follow(GamePlayHelperBase& hint) {
    ++hints_;
    bindings_ += hint.onShown.Subscribe([this](GamePlayHelperBase& h) {
        current_ = &h;
        steps_ = &h.demo;
        next_ = 0;
        elapsed_ = 0.0;
        playing_ = h.id;
    });
}

void TutorialAutopilot::Update() {
    // steps_ points into the hint itself, so current_ is checked before it is followed.
    if (!steps_ || !current_) return;
    elapsed_ += engine::Time::deltaTime();
    while (steps_ && next_ < steps_->size() && (*steps_)[next_].t <= elapsed_ + 1e-9) {
        // next_ advances before the callback runs, so if that shows another hint, its reset to 0
        // stands.
        const HintDemoStep& step = (*steps_)[next_++];
        if (apply_) apply_(step.action, step.value);
    }
}

