/*
 * Lists the result record's three fields for reflection, each under its member name.
 */
#include "core/GamePlayData.h"

#include "engine/core/Reflection.h"

void GamePlayData::Describe(engine::Fields<GamePlayData>& f) {
    f("GameState", &GamePlayData::GameState);
    f("TimeTakenToFinish", &GamePlayData::TimeTakenToFinish);
    f("NumberOfStars", &GamePlayData::NumberOfStars);
}
