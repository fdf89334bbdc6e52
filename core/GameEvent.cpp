/*
 * Routes the course's completion, failure and checkpoint-reset events to their listeners.
 * Completion takes a detour: the level id goes to the calculators first, and the completion event
 * follows only when a continuation is called. A reset passes the gate before it is broadcast.
 */
#include "core/GameEvent.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

void GameEvent::OnLevelCompleteCall(int levelId) {
    if (!calculateLevelComplete.HasListeners()) return;
    // The calculator may finish later than this call; by then the service may be gone.
    calculateLevelComplete.Raise(levelId, [self = engine::Ref<GameEvent>(this), levelId] {
        // Each call of the continuation raises the event once, so two calculators that both call
        // it announce the same level twice.
        if (GameEvent* events = self.Get()) events->onLevelCompleteEvent.Raise(levelId);
    });
}

engine::Subscription GameEvent::SubscribeToReset(const engine::Component& owner,
                                                 std::function<void()> reset) {
    GameEvent* events = Instance();
    if (!events) {
        engine::Log::Error(
            "{} on '{}': the scene has no GameEvent, so a continue from checkpoint will not reset it; "
            "add a GameEvent to the level scene",
            owner.TypeName(), owner.name());
        return {};
    }
    return events->onResetLevelEvent.Subscribe(std::move(reset));
}

void GameEvent::OnLevelFailedCall() {
    if (onLevelFailedEvent.HasListeners()) onLevelFailedEvent.Raise();
}

void GameEvent::ResetToCheckPoint() {
    // The gate is asked anew on each call; a refusal returns silently and no reset listener runs.
    if (!CanResetToCheckPoint()) return;
    onResetLevelEvent.Raise();
}

ZEN_COMPONENT(GameEvent);

void GameEvent::Describe(engine::Fields<GameEvent>& f) {
    Singleton::Describe(f);
}
