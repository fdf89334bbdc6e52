#pragma once
// DriveTrace: the telemetry CSV of a drive — one row per tenth of a second with
// t,x,y,z,heading,speedKmh,gear,rpm,brake,turnState. Speed is rounded as the rules read it (the
// nearest whole number, halves to even); heading is the compass angle of the car's forward axis
// in degrees, 0 along +Z, 90 along +X.
#include <string>

#include "vehicle/CarController.h"

class DriveTrace {
public:
    static constexpr double kInterval = 0.1;
    static const char* Header() { return "t,x,y,z,heading,speedKmh,gear,rpm,brake,turnState"; }
    // One row for the car as it is now.
    static std::string Row(double t, const CarController& car);
    // The vehicle's turn-signal state (0 Off, 1 Left, 2 Right, 3 Alarm).
    static int TurnState(const CarController& car);

    // Rows are due at 0, 0.1, 0.2, ... s; true once per due time (call after every frame).
    bool Due(double t);

private:
    long next_ = 0;
};
