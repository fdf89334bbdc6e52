#pragma once
// StarSystemHandler: the level clock and the star calculation, one in the game scene.
//
// The clock runs from the scene's first frame, adding each frame's (scaled) time. When the course
// is completed, GameEvent hands the completion to StopTimer, the only calculator of its
// calculateLevelComplete event: the clock stops, the elapsed time less the built layout's
// allowance becomes the finishing time, the stars follow from it, both go into the level's
// GamePlayData, and only then is the continuation called, which raises the level-complete event.
// A failure leaves the clock running; a reset to checkpoint does not touch it.
//
// Stars for finishing time t and limits (x, y, z): 0 when t > x or a rule was broken during the
// level (also when the player continued from a checkpoint after it: the run's GamePlayData keeps
// its failed state through the continue); 1 when y < t <= x; 2 when z < t <= y; 3 when t <= z.

#include <functional>
#include <vector>

#include "core/GameEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/ReflectionFwd.h"
#include "progression/StarSystemInformationGiver.h"

class ILevelIdSource;

namespace Script::LicenseLevel {

class StarSystemHandler : public engine::Component {
public:
    // Seconds since the level started (after completion: less the allowance).
    float currentTime = 0.0f;
    // One per level layout.
    std::vector<engine::Ref<StarSystemInformationGiver>> starSystemInformation;
    // Clock running.
    bool timer = false;
    // Layout whose thresholds applied at the last completion.
    int receivedLevelID = 0;
    // The running clock routine.
    engine::CoroutineHandle _cTimerRoutine;
    // Stars of the last completion.
    int receivedStars = 0;

    void StartTimer();
    void Reset() { currentTime = 0.0f; }
    // The course was completed: stop, finalise, then continue the completion chain.
    void StopTimer(int id, const GameEvent::Continuation& callback);
    void FinalizeTimer(const std::function<void()>& after);
    void CalculateStar(const StarSystemInformationGiver& entry);

    void Start() override;
    void OnDisable() override;

    static void Describe(engine::Fields<StarSystemHandler>& f);

private:
    engine::Routine EStartTime();

    engine::Subscription stopLink_;
    engine::Lookup<ILevelIdSource> levelSetter_{true};  // learnt in Start: finishing searches nothing
};

}  // namespace Script::LicenseLevel
