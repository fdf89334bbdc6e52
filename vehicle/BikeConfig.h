#pragma once
// BikeConfig: the authored behaviour of a motorbike on top of its car settings. Angles in
// degrees, speeds in m/s.
#include "engine/core/ReflectionFwd.h"
#include "engine/core/AnimationCurve.h"

struct BikeConfig {
    // x = speed, y = lean for a full turn. The lean is measured positive to the left (the way a
    // positive roll rate turns the bike), so a bike that leans into right turns has negative values.
    engine::AnimationCurve SpeedRollAngle;
    engine::AnimationCurve RollAngualrLimit;       // x = |lean error|, y = roll rate applied (rad/s)
    float WheelOffsetInMaxRoll = 0.1f;             // sideways shift of both wheels at a 90° lean
    float MaxHeightDiffWheelsForChangeCom = 1.0f;  // wheel height difference for a full shift
    float MaxPitchAngularInAir = 2.0f;             // pitch rate per unit of pitch input in the air
    float MaxYawAngularInAir = 2.0f;               // yaw rate per unit of steering in the air
    float MaxReverseSpeedForCrash = 5.0f;          // rolling back faster than this on the ground
    float MaxSqrGForceForCrash = 100.0f;           // squared velocity change within one step
    float TargetReverseSpeed = 3.0f;               // reverse push at full brake pedal

    static void Describe(engine::Fields<BikeConfig>& f);
};
