#pragma once
// GameEvent: the course's own events: completion (through the result calculation), failure, and
// the reset to the last checkpoint.
//
// OnLevelCompleteCall(levelId) hands the level id and a continuation to every calculator on
// calculateLevelComplete; the continuation raises onLevelCompleteEvent(levelId). With no
// calculator subscribed, onLevelCompleteEvent is not raised at all.
//
// ResetToCheckPoint() raises onResetLevelEvent only when the reset gate allows it. The gate
// (whether the level has checkpoints and one was reached) belongs to the checkpoint system,
// which installs it with SetResetGate; without a gate the reset always goes ahead.

#include <functional>

#include "shell/singletons/Singleton.h"
#include "engine/core/Event.h"

class GameEvent : public Singleton<GameEvent> {
public:
    using Continuation = std::function<void()>;

    // The course was completed; raised only through the calculation chain.
    engine::Event<int> onLevelCompleteEvent;
    // The result calculator: each listener must call the continuation when it has finished.
    engine::Event<int, Continuation> calculateLevelComplete;
    // Raised by OnLevelFailedCall; level failures travel through GlobalTrafficRuleEventHandler.
    engine::Event<> onLevelFailedEvent;
    // Reset to checkpoint: every ICheckPointReset implementer and the vehicle reset listen.
    engine::Event<> onResetLevelEvent;

    void OnLevelCompleteCall(int levelId);
    void OnLevelFailedCall();
    void ResetToCheckPoint();

    // Decides whether ResetToCheckPoint may reset the level; an empty gate allows it.
    void SetResetGate(std::function<bool()> gate) { resetGate_ = std::move(gate); }
    bool CanResetToCheckPoint() const { return !resetGate_ || resetGate_(); }

    static void Describe(engine::Fields<GameEvent>& f);

private:
    std::function<bool()> resetGate_;
};
