#pragma once
// The vehicle's light controller as the player telemetry sees it: its current turn-signal state.

#include "core/TurnsStates.h"

class ITurnSignalSource {
public:
    virtual ~ITurnSignalSource() = default;
    virtual TurnsStates GetTurnsState() const = 0;
};
