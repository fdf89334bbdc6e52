#pragma once
// LevelOutcomeSubscription: the link of one component to one of the level-outcome events of
// GlobalTrafficRuleEventHandler (the instant, failed, success or finish event). It remembers the
// handler it went to, because a token belongs to one event and the service may already be gone
// when a scene unloads.
//
//   void Start() override {
//       finishLink_.Subscribe(*this, &GlobalTrafficRuleEventHandler::onLevelFinish,
//                             [this](EGameState s) { HandleLevelFinish(s); });
//   }
//   void OnDestroy() override { finishLink_.Unsubscribe(); }
#include <functional>

#include "core/GlobalTrafficRuleEventHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace camera {

template <typename... Args>
class LevelOutcomeSubscription {
public:
    using EventMember = engine::Event<Args...> GlobalTrafficRuleEventHandler::*;

    LevelOutcomeSubscription() = default;
    LevelOutcomeSubscription(const LevelOutcomeSubscription&) = delete;
    LevelOutcomeSubscription& operator=(const LevelOutcomeSubscription&) = delete;
    ~LevelOutcomeSubscription() { Unsubscribe(); }

    // Subscribes `callback` to the scene handler's `event`; without a handler, logs an error
    // naming `owner` and returns false. A second call replaces the first subscription.
    bool Subscribe(const engine::Component& owner, EventMember event, std::function<void(Args...)> callback) {
        Unsubscribe();
        GlobalTrafficRuleEventHandler* handler = GlobalTrafficRuleEventHandler::Instance();
        if (!handler) {
            engine::Log::Error("{} on '{}': the scene has no GlobalTrafficRuleEventHandler, so it will not see the "
                               "level end; add one to the level scene",
                               owner.TypeName(), owner.name());
            return false;
        }
        handler_ = handler;
        event_ = event;
        token_ = (handler->*event).Add(std::move(callback));
        return true;
    }

    void Unsubscribe() {
        if (GlobalTrafficRuleEventHandler* handler = handler_.Get()) (handler->*event_).Remove(token_);
        handler_.Reset();
        token_ = engine::kNoToken;
    }

    bool subscribed() const { return token_ != engine::kNoToken; }

private:
    engine::Ref<GlobalTrafficRuleEventHandler> handler_;
    EventMember event_ = nullptr;
    engine::EventToken token_ = engine::kNoToken;
};

}  // namespace camera
