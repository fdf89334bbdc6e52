#pragma once
// WheelColliderSettings: the authored wheel, kept apart from the state a physics step changes
// (WheelCollider holds one and reads its content keys into it: "mass", "radius", ...). Every
// field says its unit and the range the wheel keeps it in; Clamp() brings loaded values into
// those ranges (a wheel does it when it is enabled, and logs what it changed).
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ReflectionFwd.h"
#include "engine/physics/LayerMask.h"
#include "engine/vehiclekit/JointSpring.h"
#include "engine/vehiclekit/WheelFrictionCurve.h"

namespace engine {

struct WheelColliderSettings {
    static constexpr float kMinMass = 0.01f;    // kg
    static constexpr float kMinRadius = 0.01f;  // m

    float mass = 20.0f;                  ///< kg, >= kMinMass; with the radius the inertia, ½·m·r²
    float radius = 0.3f;                 ///< m, >= kMinRadius
    float wheelDampingRate = 0.25f;      ///< N·m·s/rad, >= 0: torque that slows the wheel's spin
    float suspensionDistance = 0.3f;     ///< m, >= 0: suspension travel from full extension
    float forceAppPointDistance = 0.0f;  ///< m, >= 0: how far above the contact the tyre's force acts
    glm::vec3 center{0.0f};              ///< m, the mount point in the wheel object's local space
    JointSpring suspensionSpring;        ///< spring N/m >= 0, damper N·s/m >= 0, targetPosition 0..1
    // Slips are ratios (>= 0), values friction coefficients (>= 0), stiffness a factor (>= 0).
    WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    LayerMask groundMask = LayerMask(~(1u << 2));  ///< layers the suspension ray stands on

    // Brings every field into its range. Returns one line per value changed, naming the field,
    // the range and what was used instead (empty when everything was in range).
    std::vector<std::string> Clamp();

    static void Describe(Fields<WheelColliderSettings>& f);
};

}  // namespace engine
