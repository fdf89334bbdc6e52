#pragma once
// GearboxConfig: the authored gearbox of a car. Times in seconds; ratios are multiplied by
// MainRatio (the final drive).
#include <vector>

#include "engine/core/ReflectionFwd.h"

struct GearboxConfig {
    float ChangeUpGearTime = 0.3f;    // no drive torque for this long after an upshift
    float ChangeDownGearTime = 0.2f;  // ... and after a downshift
    bool AutomaticGearBox = true;
    std::vector<float> GearsRatio;  // forward gears, first gear first; at least one
    float MainRatio = 0.0f;
    bool HasRGear = true;
    float ReversGearRatio = 0.0f;  // given positive

    static void Describe(engine::Fields<GearboxConfig>& f);
};
