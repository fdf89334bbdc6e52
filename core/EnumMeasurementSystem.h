#pragma once
// Unit in which the vehicle settings express speed per hour, and the factors that turn the
// vehicle's speed in metres per second into it. One definition: the vehicle kit's settings record
// owns the unit; the game names it without the class prefix.
#include "engine/vehiclekit/GameSettings.h"

using EnumMeasurementSystem = engine::GameSettings::EnumMeasurementSystem;

// m/s -> km/h.
inline constexpr float KPHMult = engine::GameSettings::KPHMult;
// m/s -> mph.
inline constexpr float MPHMult = engine::GameSettings::MPHMult;
