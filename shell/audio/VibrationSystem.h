#pragma once
// VibrationSystem: a short buzz for events that ask for one, when the player has vibration on.
//
// On this platform the buzz is a short rumble of the gamepad in use (the most recently used
// connected pad that has rumble motors); with no such pad nothing happens.

class VibrationSystem {
public:
    VibrationSystem() = delete;

    static constexpr unsigned kRumbleMilliseconds = 150;
    static constexpr unsigned short kLowFrequencyStrength = 0x6000;   // of 0xFFFF
    static constexpr unsigned short kHighFrequencyStrength = 0xA000;  // of 0xFFFF

    // Returns true when a rumble was started.
    static bool Vibrate();
};
