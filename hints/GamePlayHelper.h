#pragma once
// GamePlayHelper<T, U>: one hint of a tutorial chain, watching an object of type T through its
// condition and showing itself on the hint screen U (always GamePlayHelperExtrasController).
//
// Life of a hint (EEvaluateHelper), once started with EValuateHelper():
//   1. wait 0.5 s;
//   2. SingleHelpCall() (hand and text appear), singleHelpCallEvent;
//   3. every frame: when the condition holds, start the removal (EStopHelp) and end; otherwise
//      Help() and helpEvent, then wait for the next frame.
// Removal (EStopHelp): wait stopWaitTime; StopHelp(transition) removes hand and text and runs the
// transition (stopHelpEvent, then the next hint's EValuateHelper() switchTime seconds later);
// wait 1 s; when isLastTutorial, complete the level.
// With the defaults: starter 0.5 s -> hint 0.5 s later -> the player acts -> hand gone 1 s later
// -> next hint 2 s + 0.5 s later ... -> last hand gone -> level complete 1 s later.
//
// The first frame finds the hint screen (searched again every frame until there is one, as the
// screen may be built after the level), hands the condition's watched object to the holder and
// finds the mask manager. The member bodies are in GamePlayHelper.cpp, instantiated for the four
// watched types.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "hints/GHelperCondition.h"
#include "hints/GamePlayHelperBase.h"
#include "hints/GamePlayHelperCondition.h"

template <typename T, typename U>
class GamePlayHelper : public GamePlayHelperBase {
public:
    using Transition = std::function<void()>;

    // The next hint of the chain (none at its end).
    engine::Ref<GamePlayHelper<T, U>> childGamePlayHelper;
    engine::Ref<GamePlayHelperCondition<T>> gamePlayHelperConditions;
    // The hint screen.
    engine::Ref<U> HelperReferenceGiver;

    void Start() override;
    virtual void GetItem() {}
    virtual void SingleHelpCall() = 0;
    virtual void Help() = 0;
    virtual void StopHelp(Transition transition) = 0;

    void EValuateHelper() override;
    bool EvaluateCondition();
    const GHelperCondition<T>& conditions() const { return _conditions; }

    static void Describe(engine::Fields<GamePlayHelper>& f);

protected:
    // Hand and text on (SingleHelpCall) and off (StopHelp) on the hint screen.
    void ShowHand();
    void RemoveHand();
    // What every StopHelp ends with: stopHelpEvent, and the next hint switchTime seconds later.
    void RunTransition();

    GHelperCondition<T> _conditions;
    engine::CoroutineHandle _stopHelp;

private:
    engine::Routine EReference();
    engine::Routine EEvaluateHelper();
    engine::Routine EStopHelp();
};
