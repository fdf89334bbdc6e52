#pragma once
// BrakePedal: how the brake follows a command that is either pressed or not — a key, an
// on-screen pedal button, a script's full-on/full-off value. A foot on a real pedal comes in
// gradually; a key at once would lock the wheels and stop the car dead within a metre at town
// speeds, so a driver with keys could not keep the brake on while rolling up to a speed breaker.
// So the pedal travels in over kRampSeconds, and the brake grows with the square of its travel
// (gently at first, firmly at the end, as a pedal is pressed): a quarter after half the time. It
// lets go at once. The driver's input and scripted drives share it, so a script brakes as a key.
#include <algorithm>
#include <cmath>

struct BrakePedal {
    // Seconds from released to fully pressed.
    static constexpr float kRampSeconds = 2.0f;

    // The brake after `dt` seconds, from `applied` toward `command` (both 0..1).
    static float Follow(float applied, float command, float dt) {
        if (command <= applied) return command;
        const float travel = std::sqrt(std::max(0.0f, applied)) + dt / kRampSeconds;
        return std::min(command, travel * travel);
    }
};
