#pragma once
// How the player steers: on-screen buttons, a steering wheel turned with a finger, or device tilt.

enum class EInputSteerType : int { Button = 0, Steer = 1, Tilt = 2 };

// Stored values outside the known styles are not accepted when a record is read.
constexpr bool IsKnownValue(EInputSteerType v) {
    return v >= EInputSteerType::Button && v <= EInputSteerType::Tilt;
}
