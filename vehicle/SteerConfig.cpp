/*
 * Pairs each tuning field of a car's steering with a text key, through which the engine's
 * reflection can reach it by name.
 */
#include "vehicle/SteerConfig.h"

#include "engine/core/Reflection.h"

// A field added to the struct needs its own line here, or the visitor never sees it. Key and
// member share one spelling throughout, so a rename touches both.
void SteerConfig::Describe(engine::Fields<SteerConfig>& f) {
    f("MaxSteerAngle", &SteerConfig::MaxSteerAngle);
    f("EnableSteerLimit", &SteerConfig::EnableSteerLimit);
    f("SteerLimitCurve", &SteerConfig::SteerLimitCurve);
    f("SteerChangeSpeedToVelocity", &SteerConfig::SteerChangeSpeedToVelocity);
    f("SteerChangeSpeedFromVelocity", &SteerConfig::SteerChangeSpeedFromVelocity);
    f("MaxVelocityAngleForHelp", &SteerConfig::MaxVelocityAngleForHelp);
    f("MinVelocityAngleForHelp", &SteerConfig::MinVelocityAngleForHelp);
    f("MinSpeedForHelp", &SteerConfig::MinSpeedForHelp);
    f("HelpDriftIntensity", &SteerConfig::HelpDriftIntensity);
    f("HandBrakeAngularHelpCurve", &SteerConfig::HandBrakeAngularHelpCurve);
    f("DriftResistanceCurve", &SteerConfig::DriftResistanceCurve);
    f("MaxSpeedForMaxAngularHelp", &SteerConfig::MaxSpeedForMaxAngularHelp);
    f("DriftLimitAngle", &SteerConfig::DriftLimitAngle);
    f("ABS", &SteerConfig::ABS);
    f("TCS", &SteerConfig::TCS);
}
