/*
 * Exposes a profile's mode and lever to reflection under their field names.
 */
#include "controls/GearTypeProfile.h"

#include "engine/core/Reflection.h"

void GearTypeProfile::Describe(engine::Fields<GearTypeProfile>& f) {
    f("gearType", &GearTypeProfile::gearType);
    f("gearValueGetter", &GearTypeProfile::gearValueGetter);
}
