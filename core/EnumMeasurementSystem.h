#pragma once
// Unit in which the vehicle settings express speed per hour, and the factors that turn the
// vehicle's speed in metres per second into it.

enum class EnumMeasurementSystem {
    KM = 0,    // kilometres per hour
    Mile = 1,  // miles per hour
};

// m/s -> km/h.
inline constexpr float KPHMult = 3.6f;
// m/s -> mph.
inline constexpr float MPHMult = 2.2369363f;
