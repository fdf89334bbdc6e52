/*
 * Registers the BikeConfig tuning fields with the engine's reflection, pairing a text name with
 * each member pointer.
 */
#include "vehicle/BikeConfig.h"

#include "engine/core/Reflection.h"

void BikeConfig::Describe(engine::Fields<BikeConfig>& f) {
    // The strings match their members letter for letter; renaming a member means changing its
    // pointer here, and the string too if they are to stay alike.
    f("SpeedRollAngle", &BikeConfig::SpeedRollAngle);
    f("RollAngualrLimit", &BikeConfig::RollAngualrLimit);
    f("WheelOffsetInMaxRoll", &BikeConfig::WheelOffsetInMaxRoll);
    f("MaxHeightDiffWheelsForChangeCom", &BikeConfig::MaxHeightDiffWheelsForChangeCom);
    f("MaxPitchAngularInAir", &BikeConfig::MaxPitchAngularInAir);
    f("MaxYawAngularInAir", &BikeConfig::MaxYawAngularInAir);
    f("MaxReverseSpeedForCrash", &BikeConfig::MaxReverseSpeedForCrash);
    f("MaxSqrGForceForCrash", &BikeConfig::MaxSqrGForceForCrash);
    f("TargetReverseSpeed", &BikeConfig::TargetReverseSpeed);
}
