#pragma once
// Turn-signal state of a vehicle's lights. The vehicle's light controller owns the state; the
// player telemetry reads it and the indicator rules judge it. Hazard lights (Alarm) are not a
// turn signal: they count neither as left nor as right.

enum class TurnsStates {
    Off = 0,
    Left = 1,
    Right = 2,
    Alarm = 3,
};
