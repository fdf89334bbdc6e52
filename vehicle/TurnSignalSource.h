#pragma once
// TurnSignalSource: shows the vehicle's CarLighting (on this object or above it) to the player
// telemetry as an ITurnSignalSource.
#include "core/ITurnSignalSource.h"
#include "engine/core/Component.h"
#include "engine/vehiclekit/CarLighting.h"

class TurnSignalSource : public engine::Component, public ITurnSignalSource {
public:
    TurnsStates GetTurnsState() const override;
};
