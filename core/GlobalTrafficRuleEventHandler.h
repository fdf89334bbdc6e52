#pragma once
// GlobalTrafficRuleEventHandler: the level-outcome events, raised once when the course is failed
// or passed, and the running level's result record.
//
// Order on failure: onLevelCompleteInstant(LevelFailed), onLevelFailedEvent(rule text),
// onLevelFinish(LevelFailed). On success: onLevelCompleteInstant(LevelSuccess),
// onLevelSuccessEvent(), onLevelFinish(LevelSuccess). The instant event freezes the controls
// first; the finish event comes after the result screen has reacted.

#include <string>

#include "core/EGameState.h"
#include "core/GamePlayData.h"
#include "shell/singletons/Singleton.h"
#include "engine/core/Event.h"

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

    static void Describe(engine::Fields<GlobalTrafficRuleEventHandler>& f);
};
