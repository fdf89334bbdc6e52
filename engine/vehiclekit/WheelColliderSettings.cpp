/*
 * Corrects a wheel's authored numbers in place and lists its fields under their content keys.
 * Clamp passes each ranged field to AtLeast or Within, which append to one shared list, so
 * messages follow the order of the checks. The center and groundMask have no range and stay as
 * loaded.
 */
#include "engine/vehiclekit/WheelColliderSettings.h"

#include <fmt/format.h>

#include "engine/core/Reflection.h"

namespace engine {
namespace {

// Keeps `v` at `least` or above (a NaN too); says so in `problems`.
void AtLeast(float& v, float least, const std::string& field, const char* unit,
             std::vector<std::string>& problems) {
    // Written as the passing case because a NaN compares false with everything; `v < least` would
    // let it through.
    if (v >= least) return;
    // Formatted before the assignment below, while `v` still holds the rejected value.
    problems.push_back(
        fmt::format("{} must be at least {}{} (got {}); {} is used", field, least, unit, v, least));
    v = least;
}

// Both ends are allowed. In 0..1, 1.4 becomes 1 and -0.2 becomes 0; a NaN fails `v > hi` too and
// becomes `lo`.
void Within(float& v, float lo, float hi, const char* field, std::vector<std::string>& problems) {
    if (v >= lo && v <= hi) return;
    const float used = v > hi ? hi : lo;
    problems.push_back(fmt::format("{} must be in {}..{} (got {}); {} is used", field, lo, hi, v, used));
    v = used;
}

// Checks each number alone, not the order of the two slips; Evaluate copes with an asymptoteSlip
// at or below extremumSlip.
void ClampCurve(WheelFrictionCurve& c, const char* name, std::vector<std::string>& problems) {
    const std::string at = std::string(name) + ".";
    AtLeast(c.extremumSlip, 0.0f, at + "extremumSlip", "", problems);
    AtLeast(c.extremumValue, 0.0f, at + "extremumValue", "", problems);
    AtLeast(c.asymptoteSlip, 0.0f, at + "asymptoteSlip", "", problems);
    AtLeast(c.asymptoteValue, 0.0f, at + "asymptoteValue", "", problems);
    AtLeast(c.stiffness, 0.0f, at + "stiffness", "", problems);
}

}  // namespace

std::vector<std::string> WheelColliderSettings::Clamp() {
    std::vector<std::string> problems;
    // Mass and radius have floors above zero, which keeps the inertia ½·m·r² positive: 5e-7 kg·m²
    // with both at 0.01.
    AtLeast(mass, kMinMass, "mass", " kg", problems);
    AtLeast(radius, kMinRadius, "radius", " m", problems);
    AtLeast(wheelDampingRate, 0.0f, "wheelDampingRate", " N·m·s/rad", problems);
    AtLeast(suspensionDistance, 0.0f, "suspensionDistance", " m", problems);
    AtLeast(forceAppPointDistance, 0.0f, "forceAppPointDistance", " m", problems);
    AtLeast(suspensionSpring.spring, 0.0f, "suspensionSpring.spring", " N/m", problems);
    AtLeast(suspensionSpring.damper, 0.0f, "suspensionSpring.damper", " N·s/m", problems);
    Within(suspensionSpring.targetPosition, 0.0f, 1.0f, "suspensionSpring.targetPosition", problems);
    ClampCurve(forwardFriction, "forwardFriction", problems);
    ClampCurve(sidewaysFriction, "sidewaysFriction", problems);
    return problems;
}

// The strings must keep matching the keys in existing content.
void WheelColliderSettings::Describe(Fields<WheelColliderSettings>& f) {
    f("mass", &WheelColliderSettings::mass);
    f("radius", &WheelColliderSettings::radius);
    f("wheelDampingRate", &WheelColliderSettings::wheelDampingRate);
    f("suspensionDistance", &WheelColliderSettings::suspensionDistance);
    f("forceAppPointDistance", &WheelColliderSettings::forceAppPointDistance);
    f("center", &WheelColliderSettings::center);
    f("suspensionSpring", &WheelColliderSettings::suspensionSpring);
    f("forwardFriction", &WheelColliderSettings::forwardFriction);
    f("sidewaysFriction", &WheelColliderSettings::sidewaysFriction);
    f("groundMask", &WheelColliderSettings::groundMask);
}

}  // namespace engine
