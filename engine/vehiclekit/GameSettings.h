#pragma once
// GameSettings: the vehicle kit's settings record — the unit system speeds are shown in.
namespace engine {

class GameSettings {
public:
    enum class EnumMeasurementSystem : int { KM = 0, Mile = 1 };
    static constexpr float KPHMult = 3.6f;        // m/s to km/h
    static constexpr float MPHMult = 2.2369363f;  // m/s to mph

    static EnumMeasurementSystem MeasurementSystem();
    static void SetMeasurementSystem(EnumMeasurementSystem system);
    // The factor from m/s to the current unit per hour.
    static float SpeedPerHourMultiplier();
    // The one conversion of a speed in m/s to speed per hour in `unit` (not rounded).
    static float SpeedPerHour(float metresPerSecond, EnumMeasurementSystem unit) {
        return metresPerSecond * (unit == EnumMeasurementSystem::Mile ? MPHMult : KPHMult);
    }
};

}  // namespace engine
