#pragma once
// The running level's result record. The rule zones mark a failure in it; the star system writes
// the finishing time and the stars before the success events are raised, and the result screen
// reads them from there.

#include "core/EGameState.h"
#include "engine/core/ReflectionFwd.h"

struct GamePlayData {
    // Set to LevelFailed by every rule violation; nothing sets LevelSuccess.
    EGameState GameState = EGameState::LevelNeutral;
    // Finishing time less the level's time allowance, in seconds.
    float TimeTakenToFinish = 0.0f;
    // Stars earned, 0..3.
    int NumberOfStars = 0;

    static void Describe(engine::Fields<GamePlayData>& f);
};
