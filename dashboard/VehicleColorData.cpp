/*
 * Turns the stored body colour into a usable vector and names its fields for the JSON record.
 */
#include "dashboard/VehicleColorData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflection.h"
#include "shell/save/JsonRecord.h"

namespace {
// std::clamp would pass NaN through, so non-finite values become 1 first; otherwise 1.7 gives 1
// and -0.2 gives 0.
float Channel(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }
}  // namespace

void VehicleColorData::Rgba::Describe(RecordFields<Rgba>& f) {
    f("r", &Rgba::r);
    f("g", &Rgba::g);
    f("b", &Rgba::b);
    f("a", &Rgba::a);
}

glm::vec4 VehicleColorData::Color() const {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

void VehicleColorData::Describe(RecordFields<VehicleColorData>& f) {
    f("colorName", &VehicleColorData::colorName);
    f("color", &VehicleColorData::color);
}

std::string VehicleColorData::ToJsonText() const { return JsonRecord::ToText(*this); }
