/*
 * Provides the basic operations on control values: measuring their strength, and taking a single
 * axis or direction out of a vector. ParseVectorPart turns a name into a part, SelectPart extracts
 * that part's value, and TypeOfPart gives the type of the result, so the two switches must stay in
 * step. Name matching goes through EqualsIgnoreCase.
 */
#include "engine/input/InputControl.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine::input {

const char* ControlTypeName(ControlType t) {
    switch (t) {
        case ControlType::Button:
            return "Button";
        case ControlType::Axis:
            return "Axis";
        case ControlType::Vector2:
            return "Vector2";
        case ControlType::Vector3:
            return "Vector3";
    }
    return "?";
}

float ControlValue::Magnitude() const {
    // The sign is dropped, so an axis at -0.6 has magnitude 0.6.
    if (dims <= 1) return std::fabs(v.x);
    if (dims == 2) return std::sqrt(v.x * v.x + v.y * v.y);
    return glm::length(v);
}

ControlValue SelectPart(const ControlValue& value, VectorPart part) {
    switch (part) {
        case VectorPart::Whole:
            return value;
        case VectorPart::X:
            return ControlValue::Float(value.v.x);
        case VectorPart::Y:
            return ControlValue::Float(value.v.y);
        case VectorPart::Z:
            return ControlValue::Float(value.v.z);
        case VectorPart::Up:
            // Each direction keeps one half of its axis and reads zero on the other: with y =
            // -0.4, Down gives 0.4 and Up gives 0.
            return ControlValue::Float(std::max(0.f, value.v.y));
        case VectorPart::Down:
            return ControlValue::Float(std::max(0.f, -value.v.y));
        case VectorPart::Left:
            return ControlValue::Float(std::max(0.f, -value.v.x));
        case VectorPart::Right:
            return ControlValue::Float(std::max(0.f, value.v.x));
    }
    return value;
}

ControlType TypeOfPart(ControlType whole, VectorPart part) {
    switch (part) {
        case VectorPart::Whole:
            return whole;
        case VectorPart::X:
        case VectorPart::Y:
        case VectorPart::Z:
            return ControlType::Axis;
        default:
            return ControlType::Button;  // a half axis, 0..1
    }
}

bool ParseVectorPart(std::string_view name, VectorPart& part) {
    static constexpr std::pair<const char*, VectorPart> kParts[] = {
        {"x", VectorPart::X},        {"y", VectorPart::Y},       {"z", VectorPart::Z},
        {"up", VectorPart::Up},      {"down", VectorPart::Down}, {"left", VectorPart::Left},
        {"right", VectorPart::Right}};
    for (auto& [n, p] : kParts)
        if (EqualsIgnoreCase(name, n)) {
            part = p;
            return true;
        }
    // On an unknown name, part keeps the value the caller gave it.
    return false;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters from b as a has. The
    // casts matter too: std::tolower is undefined for negative char values other than EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace engine::input
