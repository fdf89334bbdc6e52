#pragma once
// SteeredWheelSource: shows the WheelCollider on this object to the steering sensor as an
// ISteeredWheel.
#include "core/ISteeredWheel.h"
#include "engine/core/Component.h"

class SteeredWheelSource : public engine::Component, public ISteeredWheel {
public:
    float GetSteerAngle() const override;
};
