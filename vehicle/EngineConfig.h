#pragma once
// EngineConfig: the authored engine of a car. Units: N·m, RPM, m/s, seconds.
#include "engine/core/ReflectionFwd.h"
#include "engine/core/AnimationCurve.h"

struct EngineConfig {
    float MaxMotorTorque = 150.0f;                   // total, shared equally by the drive wheels
    engine::AnimationCurve MotorTorqueFromRpmCurve;  // torque multiplier; x = RPM / 1000
    float MaxRPM = 7000.0f;                          // upper clamp of the target RPM
    float MinRPM = 700.0f;                           // idle; lower clamp of the target RPM
    float RPMEngineToRPMWheelsFast = 15.0f;          // per second: accelerating upward, and in cut-off
    float RPMEngineToRPMWheelsSlow = 4.0f;           // per second: otherwise
    float SpeedLimit = 0.0f;                         // top-speed governor, m/s; 0 or less: none
    float CutOffRPM = 6800.0f;                       // the rev limiter trips here
    float TargetCutOffRPM = 6400.0f;                 // ... and pulls the engine down to this
    float CutOffTime = 0.1f;                         // length of one cut
    bool EnableTurbo = false;
    float TurboIncreaseSpeed = 3.0f;
    float TurboDecreaseSpeed = 10.0f;
    float TurboAdditionalTorque = 0.2f;  // extra torque fraction at full turbo
    bool EnableBoost = false;
    float BoostAmount = 2.0f;           // seconds of boost at creation
    float BoostAdditionalPower = 1.0f;  // extra torque fraction while boosting
    float ProbabilityBackfire = 0.2f;   // chance per limiter cut or upshift
    float RPMToNextGear = 6500.0f;      // automatic upshift
    float RPMToPrevGearDiff = 500.0f;   // automatic downshift hysteresis

    static void Describe(engine::Fields<EngineConfig>& f);
};
