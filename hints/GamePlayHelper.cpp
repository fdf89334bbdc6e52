/*
 * Runs one hint from its start to the hand-over to the next. EValuateHelper starts a coroutine
 * that shows the hint and polls the condition; once that holds, a second coroutine removes the
 * hint and, for the last one, completes the level. The concrete hint supplies SingleHelpCall, Help
 * and StopHelp, while phase_ records how far the hint has come. StopHelp must run the transition
 * it is given, as that is what starts the next hint.
 */
#include "hints/GamePlayHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/SearchGate.h"
#include "engine/core/World.h"
#include "hints/AccelerationHelperForTrafficLight.h"
#include "hints/CameraHelperCondition.h"
#include "hints/GamePlayHelperExtrasController.h"
#include "hints/HelperMaskManager.h"
#include "hints/MirrorHelperCondition.h"
#include "hints/PlayerGameManagerGamePlayHelperCondition.h"
#include "shell/timing/GameWait.h"

template <typename T, typename U>
void GamePlayHelper<T, U>::Start() {
    _stopHelp = {};
    StartCoroutine(EReference());
    // This copy may be null when the condition has not searched yet; concrete conditions store the
    // watched object again on each poll.
    if (GamePlayHelperCondition<T>* condition = gamePlayHelperConditions.Get())
        _conditions.SetItem(condition->conditionCriteriaInputContainer.Get());
    else
        engine::Log::Error("{} on '{}' (hint {}): gamePlayHelperConditions names no condition, so the hint can never "
                           "be fulfilled; name the condition component of the hint",
                           TypeName(), name(), id);
    GetItem();
    _helperMaskManager = engine::FindObjectOfType<HelperMaskManager>();
}

template <typename T, typename U>
engine::Routine GamePlayHelper<T, U>::EReference() {
    // The hint screen may be built after the level's objects: look again every frame.
    // (Searched again only in frames after the scene changed: before that the answer is the same.)
    engine::SearchGate gate;
    while (!HelperReferenceGiver) {
        if (gate.Due(gameObject().world())) HelperReferenceGiver = engine::FindObjectOfType<U>();
        if (HelperReferenceGiver) break;
        co_await engine::NextFrame();
    }
}

template <typename T, typename U>
void GamePlayHelper<T, U>::EValuateHelper() {
    // Set at once, so phase() reads Waiting during the half second before the hint shows.
    phase_ = Phase::Waiting;
    StartCoroutine(EEvaluateHelper());
}

template <typename T, typename U>
bool GamePlayHelper<T, U>::EvaluateCondition() {
    GamePlayHelperCondition<T>* condition = gamePlayHelperConditions.Get();
    // A missing condition counts as not met, so the hint stays up.
    return condition && condition->Condition(_conditions);
}

template <typename T, typename U>
engine::Routine GamePlayHelper<T, U>::EEvaluateHelper() {
    co_await engine::Seconds(0.5);
    phase_ = Phase::Showing;
    SingleHelpCall();
    singleHelpCallEvent.Invoke();
    onShown.Raise(*this);
    while (true) {
        // A condition that cannot judge (NotEqualsTo with a speed) throws: the routine ends here,
        // logged by the scheduler, and the hint stays up.
        if (EvaluateCondition()) {
            // The phase changes before the event, so onFulfilled listeners already read Fulfilled.
            phase_ = Phase::Fulfilled;
            onFulfilled.Raise(*this);
            if (_stopHelp)
                _stopHelp = {};
            else
                _stopHelp = StartCoroutine(EStopHelp());
            co_return;
        }
        // Reached only while the condition fails: if it already holds when the hint appears, the
        // hint is fulfilled in that same pass and helpEvent does not fire.
        Help();
        helpEvent.Invoke();
        co_await engine::NextFrame();
    }
}

template <typename T, typename U>
engine::Routine GamePlayHelper<T, U>::EStopHelp() {
    // With the defaults, counted from fulfilment: the hint is removed at 1 s, the level completes
    // at 2 s if this is the last hint, and a next hint is started at 3 s.
    co_await engine::Seconds(stopWaitTime);
    StopHelp([this] { RunTransition(); });
    phase_ = Phase::Removed;
    co_await engine::Seconds(1.0);
    if (isLastTutorial) LevelComplete();
}

template <typename T, typename U>
void GamePlayHelper<T, U>::RunTransition() {
    stopHelpEvent.Invoke();
    GamePlayHelperBase* next = childGamePlayHelper.Get();
    // childGamePlayHelper wins when both are set; with neither, no further hint is started from
    // here.
    if (!next) next = nextChainHelper.Get();
    if (next) {
        // Held as a Ref and looked up again after switchTime: the next hint may be gone by then,
        // and in that case nothing starts.
        engine::Ref<GamePlayHelperBase> child(next);
        GameWait::SimpleWait(
            this,
            [child] {
                if (GamePlayHelperBase* h = child.Get()) h->EValuateHelper();
            },
            switchTime);
    }
}

template <typename T, typename U>
void GamePlayHelper<T, U>::ShowHand() {
    // Without a screen only the display is missing: the condition is still polled and can be
    // fulfilled.
    if (U* screen = HelperReferenceGiver.Get())
        screen->PlayHelperHand(childName, animationName, notificationField);
    else
        engine::Log::Error("{} on '{}' (hint {}): the scene has no hint screen ({}), so the hint is not shown",
                           TypeName(), name(), id, engine::ShortTypeName(typeid(U)));
}

template <typename T, typename U>
void GamePlayHelper<T, U>::RemoveHand() {
    if (U* screen = HelperReferenceGiver.Get()) screen->StopHelperHand(childName);
}

template <typename T, typename U>
void GamePlayHelper<T, U>::Describe(engine::Fields<GamePlayHelper>& f) {
    f.template Inherit<GamePlayHelperBase>();
    f("childGamePlayHelper", &GamePlayHelper::childGamePlayHelper);
    f("gamePlayHelperConditions", &GamePlayHelper::gamePlayHelperConditions);
    f("HelperReferenceGiver", &GamePlayHelper::HelperReferenceGiver);
}

// A new watched type needs a line here and one in GamePlayHelperCondition.cpp, or its hints fail
// to link.
template class GamePlayHelper<PlayerGameManagerGamePlayHelperCondition::Watch, GamePlayHelperExtrasController>;
template class GamePlayHelper<CameraHelperCondition::Watch, GamePlayHelperExtrasController>;
template class GamePlayHelper<MirrorHelperCondition::Watch, GamePlayHelperExtrasController>;
template class GamePlayHelper<AccelerationHelperForTrafficLight::Watch, GamePlayHelperExtrasController>;
