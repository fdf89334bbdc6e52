/*
 * Ends a tutorial and binds the fields that hints share to their content names. LevelComplete
 * lifts the dimming, looks up the level number, then tells GameEvent and after it
 * GlobalTrafficRuleEventHandler. A missing scene object does not stop the later steps; each is
 * logged except the mask manager, which is skipped silently.
 */
#include "hints/GamePlayHelperBase.h"

#include "core/GameEvent.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "core/ILevelIdSource.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "hints/HelperMaskManager.h"

void GamePlayHelperBase::LevelComplete() {
    if (HelperMaskManager* mask = _helperMaskManager.Get()) mask->ChangeBackGroundColor(false);
    // Stays 0 when there is no level setter, and that number is still passed to
    // OnLevelCompleteCall.
    int levelId = 0;
    if (const ILevelIdSource* setter = levelSetter_.Get(gameObject().world()))
        levelId = setter->GetReceivedLevelID();
    else
        engine::Log::Error("{} on '{}': the scene has no level setter, so the tutorial is completed as level 0",
                           TypeName(), name());
    // The result calculation writes time and stars first; the success listeners read them.
    if (GameEvent* events = GameEvent::Instance())
        events->OnLevelCompleteCall(levelId);
    else
        engine::Log::Error("{} on '{}': the scene has no GameEvent, so no time or stars are calculated for the tutorial",
                           TypeName(), name());
    // Sent even when GameEvent is absent, so the success call still goes out although no time or
    // stars were calculated.
    if (GlobalTrafficRuleEventHandler* outcome = GlobalTrafficRuleEventHandler::Instance())
        outcome->OnLevelSuccessCall();
    else
        engine::Log::Error(
            "{} on '{}': the scene has no GlobalTrafficRuleEventHandler, so the finished tutorial reaches no result screen",
            TypeName(), name());
}

// The phase, the code listeners and the mask manager reference are not bound here: they are
// runtime state, not authored content.
void GamePlayHelperBase::Describe(engine::Fields<GamePlayHelperBase>& f) {
    f("isLastTutorial", &GamePlayHelperBase::isLastTutorial);
    f("switchTime", &GamePlayHelperBase::switchTime);
    f("notificationField", &GamePlayHelperBase::notificationField);
    f("stopWaitTime", &GamePlayHelperBase::stopWaitTime);
    f("hintId", &GamePlayHelperBase::id);  // "id" is the loader's own key
    f("animationName", &GamePlayHelperBase::animationName);
    f("childName", &GamePlayHelperBase::childName);
    f("singleHelpCallEvent", &GamePlayHelperBase::singleHelpCallEvent);
    f("helpEvent", &GamePlayHelperBase::helpEvent);
    f("stopHelpEvent", &GamePlayHelperBase::stopHelpEvent);
    f("nextChainHelper", &GamePlayHelperBase::nextChainHelper);
    f("demo", &GamePlayHelperBase::demo);
}
