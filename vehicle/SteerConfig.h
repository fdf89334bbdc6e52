#pragma once
// SteerConfig: the authored steering, drift help and brake assists of a car. Angles in degrees,
// speeds in m/s.
#include "engine/core/ReflectionFwd.h"
#include "engine/core/AnimationCurve.h"

struct SteerConfig {
    float MaxSteerAngle = 25.0f;                          // full lock
    bool EnableSteerLimit = true;                         // scale steering by speed when moving forward
    engine::AnimationCurve SteerLimitCurve;               // x = speed, y = steering multiplier
    engine::AnimationCurve SteerChangeSpeedToVelocity;    // x = |slip angle - steer angle|, y = deg/s
    engine::AnimationCurve SteerChangeSpeedFromVelocity;  // the same, turning away from the slide
    float MaxVelocityAngleForHelp = 120.0f;               // drift help only below this slip angle
    // ... and above this one. The default (0.001) helps on any slip at all; a car that should
    // feel planted in ordinary driving sets a few degrees, so that the help counter-steers a slide
    // and not the slight slip of every turn (where it made an equal left-right steer leave the
    // car off its heading).
    float MinVelocityAngleForHelp = 0.001f;
    float MinSpeedForHelp = 1.5f;                         // ... and above this speed
    float HelpDriftIntensity = 0.8f;                      // counter-steer per degree of slip
    engine::AnimationCurve HandBrakeAngularHelpCurve;     // yaw help with the hand brake / on the spot
    engine::AnimationCurve DriftResistanceCurve;          // yaw help against a slide
    float MaxSpeedForMaxAngularHelp = 20.0f;              // yaw help reaches full strength here
    float DriftLimitAngle = 0.0f;                         // slip angle of full yaw damping; 0: off
    float ABS = 0.0f;                                     // anti-lock strength; 0: off
    float TCS = 0.0f;                                     // traction control strength; 0: off

    static void Describe(engine::Fields<SteerConfig>& f);
};
