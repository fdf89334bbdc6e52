#pragma once
// GamePlayHelperBase: what every hint has, whatever it watches: its number, its text, the hand it
// shows, its timings and its events. GamePlayHelper<T, U> adds the watched type; code that only
// follows hints (the level's report, the tutorial autopilot, tests) listens here.
//
// A hint is idle until EValuateHelper() starts it; it is then showing (its hand and text are up
// and its condition is polled every frame) until fulfilled; it is removed stopWaitTime seconds
// later. See GamePlayHelper.h for the timeline.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Lookup.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "hints/HintDemoStep.h"

class ILevelIdSource;

class HelperMaskManager;

class GamePlayHelperBase : public engine::Component {
public:
    enum class Phase { Idle, Waiting, Showing, Fulfilled, Removed };

    // Finishing this hint completes the level.
    bool isLastTutorial = false;
    // Seconds between this hint's removal and the start of the next one.
    float switchTime = 2.0f;
    // Hint text (a text key); a notification sender may replace it.
    std::string notificationField;
    // Seconds between fulfilment and removal.
    float stopWaitTime = 1.0f;
    // Hint number (authored as "hintId": "id" is the loader's own key).
    int id = 0;
    // The hand animation state and which on-screen hand to use.
    std::string animationName;
    std::string childName;
    // Raised when the hand appears / every frame the hint waits / when it is removed.
    engine::SerializedEvent<> singleHelpCallEvent;
    engine::SerializedEvent<> helpEvent;
    engine::SerializedEvent<> stopHelpEvent;
    // The first hint of the next chain when that chain watches another kind of object (a camera
    // hint after the telemetry hints): started like a child, switchTime after this hint's
    // removal, when childGamePlayHelper is not set.
    engine::Ref<GamePlayHelperBase> nextChainHelper;
    // What the tutorial autopilot does while this hint shows.
    std::vector<HintDemoStep> demo;

    // Code listeners: the hand and text appeared; the player did what the hint asks.
    engine::Event<GamePlayHelperBase&> onShown;
    engine::Event<GamePlayHelperBase&> onFulfilled;

    Phase phase() const { return phase_; }
    void SetNotification(const std::string& newNotification) { notificationField = newNotification; }
    // Starts the hint's life (EEvaluateHelper).
    virtual void EValuateHelper() = 0;
    // The end of a tutorial: the dimming goes, then the level is completed as parking completes
    // it (the result calculation first, then the success events).
    void LevelComplete();

    static void Describe(engine::Fields<GamePlayHelperBase>& f);

protected:
    Phase phase_ = Phase::Idle;
    engine::Ref<HelperMaskManager> _helperMaskManager;
    engine::Lookup<ILevelIdSource> levelSetter_{true};  // learnt in Start: completing searches nothing
};
