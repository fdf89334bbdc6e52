#pragma once
// Outcome of the running level, carried by the level-outcome events.

enum class EGameState {
    LevelNeutral = 0,
    LevelSuccess = 1,
    LevelFailed = 2,
};
