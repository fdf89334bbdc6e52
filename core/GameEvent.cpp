#include "core/GameEvent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

void GameEvent::OnLevelCompleteCall(int levelId) {
    if (!calculateLevelComplete.HasListeners()) return;
    // The calculator may finish later than this call; by then the service may be gone.
    calculateLevelComplete.Raise(levelId, [self = engine::Ref<GameEvent>(this), levelId] {
        if (GameEvent* events = self.Get()) events->onLevelCompleteEvent.Raise(levelId);
    });
}

void GameEvent::OnLevelFailedCall() {
    if (onLevelFailedEvent.HasListeners()) onLevelFailedEvent.Raise();
}

void GameEvent::ResetToCheckPoint() {
    if (!CanResetToCheckPoint()) return;
    onResetLevelEvent.Raise();
}

ZEN_COMPONENT(GameEvent);

void GameEvent::Describe(engine::Fields<GameEvent>& f) {
    Singleton::Describe(f);
}
