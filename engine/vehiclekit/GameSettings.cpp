/*
 * Holds one process-wide choice of speed unit, kilometres until changed, and gives the matching
 * factor: 10 m/s shows as 36 km/h.
 */
#include "engine/vehiclekit/GameSettings.h"

namespace engine {
namespace {
GameSettings::EnumMeasurementSystem g_system = GameSettings::EnumMeasurementSystem::KM;
}

GameSettings::EnumMeasurementSystem GameSettings::MeasurementSystem() {
    return g_system;
}
void GameSettings::SetMeasurementSystem(EnumMeasurementSystem system) {
    g_system = system;
}
float GameSettings::SpeedPerHourMultiplier() {
    return g_system == EnumMeasurementSystem::Mile ? MPHMult : KPHMult;
}

}  // namespace engine
