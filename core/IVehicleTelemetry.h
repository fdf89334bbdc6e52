#pragma once
// What the player's car controller tells the player telemetry (PlayerGameManager). The car
// controller implements it; tests implement it with a fake. The readings are taken at the moment
// of the call.
//
// The methods carry a Get prefix so that an implementer may keep members of the plain names
// (CurrentGear, EngineRPM, ...) without a clash.

#include "core/EnumMeasurementSystem.h"

class IVehicleTelemetry {
public:
    virtual ~IVehicleTelemetry() = default;

    // Speed of the vehicle in metres per second: the magnitude of its velocity, never negative
    // (a car rolling backwards is moving, not below standing).
    virtual float GetCurrentSpeed() const = 0;
    // Unit of speed per hour in the vehicle settings.
    virtual EnumMeasurementSystem GetMeasurementSystem() const = 0;
    // Brake actually applied, 0..1.
    virtual float GetCurrentBrake() const = 0;
    // -1 reverse, 0 neutral, 1 and up the forward gears.
    virtual int GetCurrentGear() const = 0;
    virtual float GetEngineRPM() const = 0;
    // Maximum rpm of the engine settings.
    virtual float GetMaxRPM() const = 0;
};
