#pragma once
// CheckPointResetSubscription: the link of one level component to the reset-to-checkpoint event
// (GameEvent.onResetLevelEvent). Components subscribe on their first frame and drop the link on
// destruction; the link remembers which GameEvent it went to, because event tokens belong to one
// event and the service may already be gone when a scene unloads.
//
//   void Start() override { resetLink_.Subscribe(*this, [this] { ResetOperator(); }); }
//   void OnDestroy() override { resetLink_.Unsubscribe(); }

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class GameEvent;

namespace engine {
class Component;
}

namespace Script::TrafficRuleSystem {

class CheckPointResetSubscription {
public:
    CheckPointResetSubscription() = default;
    CheckPointResetSubscription(const CheckPointResetSubscription&) = delete;
    CheckPointResetSubscription& operator=(const CheckPointResetSubscription&) = delete;
    ~CheckPointResetSubscription() { Unsubscribe(); }

    // Subscribes `reset` to the scene's GameEvent; without one, logs an error naming `owner` and
    // returns false. A second call replaces the first subscription.
    bool Subscribe(const engine::Component& owner, std::function<void()> reset);
    void Unsubscribe();
    bool subscribed() const { return token_ != engine::kNoToken; }

private:
    engine::Ref<GameEvent> events_;
    engine::EventToken token_ = engine::kNoToken;
};

}  // namespace Script::TrafficRuleSystem
