/*
 * Registers the gearbox settings under text names with the reflection system, so shift times,
 * ratios and the automatic switch can be reached by name.
 */
#include "vehicle/GearboxConfig.h"

#include "engine/core/Reflection.h"

void GearboxConfig::Describe(engine::Fields<GearboxConfig>& f) {
    f("ChangeUpGearTime", &GearboxConfig::ChangeUpGearTime);
    f("ChangeDownGearTime", &GearboxConfig::ChangeDownGearTime);
    f("AutomaticGearBox", &GearboxConfig::AutomaticGearBox);
    f("GearsRatio", &GearboxConfig::GearsRatio);
    f("MainRatio", &GearboxConfig::MainRatio);
    f("HasRGear", &GearboxConfig::HasRGear);
    f("ReversGearRatio", &GearboxConfig::ReversGearRatio);
}
