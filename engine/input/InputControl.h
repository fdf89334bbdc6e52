#pragma once
// The values that device controls report and how a binding path addresses one control.
//
// A control reports a float (buttons 0..1, axes, triggers), a 2-vector (sticks, deltas,
// positions) or a 3-vector (acceleration). A path may pick one part of a vector control:
// "leftStick/x" is the signed x axis, "leftStick/up" the positive half of y (0..1).

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace engine::input {

enum class ControlType { Button, Axis, Vector2, Vector3 };

const char* ControlTypeName(ControlType t);

// One control's reading; `dims` says how many of x, y, z count.
struct ControlValue {
    glm::vec3 v{0.f};
    int dims = 1;

    static ControlValue Float(float f) { return {{f, 0.f, 0.f}, 1}; }
    static ControlValue Vec2(const glm::vec2& p) { return {{p.x, p.y, 0.f}, 2}; }
    static ControlValue Vec3(const glm::vec3& p) { return {p, 3}; }
    // How far the control is from rest: |x| for a float, the length for a vector.
    float Magnitude() const;
    bool IsZero() const { return v.x == 0.f && v.y == 0.f && v.z == 0.f; }
    friend bool operator==(const ControlValue& a, const ControlValue& b) {
        return a.dims == b.dims && a.v == b.v;
    }
};

// The part of a vector control a path selects.
enum class VectorPart : signed char { Whole = -1, X, Y, Z, Up, Down, Left, Right };

// A control on a device of a known kind: the device's own control number, an index for
// repeated controls (touch number; -1 for the primary touch) and the part of a vector.
struct ControlAddress {
    int control = -1;
    int index = 0;
    VectorPart part = VectorPart::Whole;
};

// Applies a vector part ("x", "up", ...) to a reading and to a control type.
ControlValue SelectPart(const ControlValue& value, VectorPart part);
ControlType TypeOfPart(ControlType whole, VectorPart part);
// Parses a vector-part name (case-insensitive); false if `name` is not one.
bool ParseVectorPart(std::string_view name, VectorPart& part);

// Case-insensitive ASCII comparison (control names and layouts are matched this way).
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace engine::input
