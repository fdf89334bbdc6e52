#pragma once
// A steered wheel as the steering sensor sees it: its current steer angle.

class ISteeredWheel {
public:
    virtual ~ISteeredWheel() = default;
    // Steer angle in degrees, signed (left or right of straight ahead).
    virtual float GetSteerAngle() const = 0;
};
