#pragma once
// ICarControl: where a car's commands come from, read on every physics step (the player's
// input, a scripted drive, an autopilot).
class ICarControl {
public:
    virtual ~ICarControl() = default;
    virtual float Acceleration() const = 0;  // 0..1, accelerator pedal
    virtual float BrakeReverse() const = 0;  // 0..1, brake pedal
    virtual float Horizontal() const = 0;    // -1..1, steering; positive is right
    virtual float Pitch() const = 0;         // -1..1, the rider leaning back/forward (motorbike)
    virtual bool HandBrake() const = 0;
    virtual bool Boost() const = 0;
};
