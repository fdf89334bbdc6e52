/*
 * Formats a car's current motion and engine readings as a CSV row and decides when a row is due.
 * Row() keeps no state, while Due() counts the rows granted so far, so a new drive needs a fresh
 * DriveTrace.
 */
#include "vehicle/DriveTrace.h"

#include <cmath>

#include <fmt/format.h>

#include "shell/util/RoundHalfToEven.h"
#include "engine/core/GameObject.h"
#include "engine/vehiclekit/CarLighting.h"

namespace {
// No "-0.000" in the file: values that print as zero are zero.
double Clean(double v, double halfUnit) {
    // With a half unit of 5e-4, -0.0004 becomes 0 and prints as 0.000.
    return std::abs(v) < halfUnit ? 0.0 : v;
}
}  // namespace

int DriveTrace::TurnState(const CarController& car) {
    const engine::CarLighting* lights = car.GetComponentInChildren<engine::CarLighting>(true);
    return lights ? static_cast<int>(lights->CurrentTurnsStates()) : 0;
}

std::string DriveTrace::Row(double t, const CarController& car) {
    const engine::Transform& tr = car.transform();
    const glm::vec3 p = tr.position();
    const glm::vec3 f = tr.forward();
    double heading = std::atan2(f.x, f.z) * 180.0 / 3.14159265358979323846;
    if (heading < 0) heading += 360.0;
    if (heading >= 359.95) heading = 0.0;  // printed with one decimal: 359.96 would read 360.0
    return fmt::format("{:.1f},{:.3f},{:.3f},{:.3f},{:.1f},{},{},{:.0f},{:.2f},{}", t, Clean(p.x, 5e-4),
                       Clean(p.y, 5e-4), Clean(p.z, 5e-4), heading, RoundHalfToEven(car.SpeedInHour()),
                       car.CurrentGear(), car.EngineRPM, car.CurrentBrake, TurnState(car));
}

bool DriveTrace::Due(double t) {
    // Multiplying the count keeps rounding errors from piling up, and the slack accepts a time a
    // hair short of 0.3. Each call grants one row at most.
    if (t + 1e-9 < static_cast<double>(next_) * kInterval) return false;
    ++next_;
    return true;
}
