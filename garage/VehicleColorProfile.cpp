/*
 * Converts an authored colour record into the value the colour updater keeps and stores, with the
 * channels in RGBA order.
 */
#include "garage/VehicleColorProfile.h"

VehicleColorData VehicleColorProfile::ToData() const {
    VehicleColorData d;
    d.colorName = colorName;
    d.color = {color.r, color.g, color.b, color.a};
    return d;
}

void VehicleColorProfile::Describe(engine::Fields<VehicleColorProfile>& f) {
    f("colorName", &VehicleColorProfile::colorName);
    f("color", &VehicleColorProfile::color);
}

ZEN_ASSET(VehicleColorProfile);
