/*
 * Turns a failed or passed level into three events raised one after another, skipping those
 * without listeners. Nothing here remembers that an outcome was already announced, so callers must
 * see to it that a level ends once. The outcome methods leave the result record untouched.
 */
#include "core/GlobalTrafficRuleEventHandler.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

// Returns null after logging the error, so the caller must test the result before subscribing.
GlobalTrafficRuleEventHandler* GlobalTrafficRuleEventHandler::ForSubscriber(const engine::Component& owner) {
    GlobalTrafficRuleEventHandler* handler = Instance();
    if (!handler)
        engine::Log::Error(
            "{} on '{}': the scene has no GlobalTrafficRuleEventHandler, so it will not see the "
            "level end; add one to the level scene",
            owner.TypeName(), owner.name());
    return handler;
}

void GlobalTrafficRuleEventHandler::OnLevelFailedCall(const std::string& arg) {
    if (onLevelCompleteInstant.HasListeners()) onLevelCompleteInstant.Raise(EGameState::LevelFailed);
    // Only this event carries the rule text; the two around it pass just the LevelFailed state.
    if (onLevelFailedEvent.HasListeners()) onLevelFailedEvent.Raise(arg);
    if (onLevelFinish.HasListeners()) onLevelFinish.Raise(EGameState::LevelFailed);
}

void GlobalTrafficRuleEventHandler::OnLevelSuccessCall() {
    if (onLevelCompleteInstant.HasListeners()) onLevelCompleteInstant.Raise(EGameState::LevelSuccess);
    NotifySuccess();
}

// Called on its own, this raises the success and finish events without the instant one.
void GlobalTrafficRuleEventHandler::NotifySuccess() {
    if (onLevelSuccessEvent.HasListeners()) onLevelSuccessEvent.Raise();
    if (onLevelFinish.HasListeners()) onLevelFinish.Raise(EGameState::LevelSuccess);
}

void GlobalTrafficRuleEventHandler::Describe(engine::Fields<GlobalTrafficRuleEventHandler>& f) {
    Singleton::Describe(f);
    f("gamePlayData", &GlobalTrafficRuleEventHandler::gamePlayData);
}

ZEN_COMPONENT(GlobalTrafficRuleEventHandler);
