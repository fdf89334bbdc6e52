/*
 * Keeps at most one listener on the scene's reset event, storing its token beside the GameEvent
 * that issued it so that both are set and cleared together.
 */
#include "rules/CheckPointResetSubscription.h"

#include "core/GameEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace Script::TrafficRuleSystem {

bool CheckPointResetSubscription::Subscribe(const engine::Component& owner, std::function<void()> reset) {
    // Comes before the lookup, so a call that fails also ends the earlier subscription.
    Unsubscribe();
    GameEvent* events = GameEvent::Instance();
    if (!events) {
        engine::Log::Error(
            "{} on '{}': the scene has no GameEvent, so a continue from checkpoint will not reset it; "
            "add a GameEvent to the level scene",
            owner.TypeName(), owner.name());
        return false;
    }
    events_ = events;
    token_ = events->onResetLevelEvent.Add(std::move(reset));
    return true;
}

void CheckPointResetSubscription::Unsubscribe() {
    if (GameEvent* events = events_.Get()) events->onResetLevelEvent.Remove(token_);
    // Clearing both fields makes a repeated call do nothing, such as OnDestroy followed by the
    // destructor.
    events_.Reset();
    token_ = engine::kNoToken;
}

}  // namespace Script::TrafficRuleSystem
