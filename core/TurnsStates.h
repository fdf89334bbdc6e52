#pragma once
// Turn-signal state of a vehicle's lights. The vehicle's light controller (engine/vehiclekit
// CarLighting) owns the state; the player telemetry reads it and the indicator rules judge it.
// Hazard lights (Alarm) are not a turn signal: they count neither as left nor as right.
// One type for both sides: the game names it without the engine's namespace.

#include "engine/vehiclekit/TurnsStates.h"

using TurnsStates = engine::TurnsStates;
