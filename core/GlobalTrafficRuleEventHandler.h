#pragma once
// GlobalTrafficRuleEventHandler: the level-outcome events, raised once when the course is failed
// or passed, and the running level's result record.
//
// Order on failure: onLevelCompleteInstant(LevelFailed), onLevelFailedEvent(rule text),
// onLevelFinish(LevelFailed). On success: onLevelCompleteInstant(LevelSuccess),
// onLevelSuccessEvent(), onLevelFinish(LevelSuccess). The instant event freezes the controls
// first; the finish event comes after the result screen has reacted.

#include <functional>
#include <string>
#include <type_traits>

#include "core/EGameState.h"
#include "core/GamePlayData.h"
#include "shell/singletons/Singleton.h"
#include "engine/core/Event.h"

namespace engine {
class Component;
}

class GlobalTrafficRuleEventHandler : public Singleton<GlobalTrafficRuleEventHandler> {
public:
    engine::Event<EGameState> onLevelCompleteInstant;
    engine::Event<std::string> onLevelFailedEvent;
    engine::Event<> onLevelSuccessEvent;
    engine::Event<EGameState> onLevelFinish;

    GamePlayData gamePlayData;

    // A rule was broken: `arg` is the rule's text.
    void OnLevelFailedCall(const std::string& arg);
    // The course was completed (after the star calculation has written gamePlayData).
    void OnLevelSuccessCall();
    void NotifySuccess();

    // Subscribes `callback` of the component `owner` to one of the outcome events of the scene's
    // handler:  finishLink_ = GlobalTrafficRuleEventHandler::SubscribeFor(*this,
    //               &GlobalTrafficRuleEventHandler::onLevelFinish, [this](EGameState s) { ... });
    // Without a handler, logs an error naming `owner` and returns an empty subscription.
    template <typename... A>
    static engine::Subscription SubscribeFor(const engine::Component& owner,
                                             engine::Event<A...> GlobalTrafficRuleEventHandler::*event,
                                             std::type_identity_t<std::function<void(A...)>> callback) {
        GlobalTrafficRuleEventHandler* handler = ForSubscriber(owner);
        return handler ? (handler->*event).Subscribe(std::move(callback)) : engine::Subscription{};
    }

    static void Describe(engine::Fields<GlobalTrafficRuleEventHandler>& f);

private:
    // The scene's handler, or null after logging that `owner` will not see the level end.
    static GlobalTrafficRuleEventHandler* ForSubscriber(const engine::Component& owner);
};
