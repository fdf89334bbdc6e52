#pragma once
// Gearbox mode: the car shifts by itself, or the player moves the gear lever.

enum class EGearType : int { Automation = 0, Manual = 1 };

// Stored values outside the known modes are not accepted when a record is read.
constexpr bool IsKnownValue(EGearType v) {
    return v == EGearType::Automation || v == EGearType::Manual;
}
