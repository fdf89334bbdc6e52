/*
 * Registers the engine settings under text names with the reflection system; EngineState::Step
 * reads many of the same members while the car runs.
 */
#include "vehicle/EngineConfig.h"

#include "engine/core/Reflection.h"

void EngineConfig::Describe(engine::Fields<EngineConfig>& f) {
    f("MaxMotorTorque", &EngineConfig::MaxMotorTorque);
    f("MotorTorqueFromRpmCurve", &EngineConfig::MotorTorqueFromRpmCurve);
    // Must not lie below MinRPM, because Step passes the pair to std::clamp, which requires
    // ordered bounds.
    f("MaxRPM", &EngineConfig::MaxRPM);
    f("MinRPM", &EngineConfig::MinRPM);
    f("RPMEngineToRPMWheelsFast", &EngineConfig::RPMEngineToRPMWheelsFast);
    f("RPMEngineToRPMWheelsSlow", &EngineConfig::RPMEngineToRPMWheelsSlow);
    f("SpeedLimit", &EngineConfig::SpeedLimit);
    f("CutOffRPM", &EngineConfig::CutOffRPM);
    // Belongs below CutOffRPM: a cut ends by setting the RPM to this value, and from 6800 or more
    // the default limiter could trip again at once.
    f("TargetCutOffRPM", &EngineConfig::TargetCutOffRPM);
    f("CutOffTime", &EngineConfig::CutOffTime);
    f("EnableTurbo", &EngineConfig::EnableTurbo);
    f("TurboIncreaseSpeed", &EngineConfig::TurboIncreaseSpeed);
    f("TurboDecreaseSpeed", &EngineConfig::TurboDecreaseSpeed);
    f("TurboAdditionalTorque", &EngineConfig::TurboAdditionalTorque);
    f("EnableBoost", &EngineConfig::EnableBoost);
    f("BoostAmount", &EngineConfig::BoostAmount);
    f("BoostAdditionalPower", &EngineConfig::BoostAdditionalPower);
    f("ProbabilityBackfire", &EngineConfig::ProbabilityBackfire);
    f("RPMToNextGear", &EngineConfig::RPMToNextGear);
    f("RPMToPrevGearDiff", &EngineConfig::RPMToPrevGearDiff);
}
