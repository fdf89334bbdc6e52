/*
 * Turns a composite's text into its kind and settings, then computes one value from the strengths
 * of its parts. Parse has to succeed first, because the kind it stores decides how many parts
 * there are, what they are called and how Evaluate reads its array. PartIndex and PartName
 * translate between part names and positions in that array.
 */
#include "engine/input/InputComposite.h"

#include <cmath>
#include <vector>

#include "engine/input/InputParameters.h"

namespace engine::input {
namespace {
// The order is fixed: Evaluate reads its array by these positions, so moving a name here would
// swap directions.
const char* const kAxisParts[] = {"negative", "positive"};
const char* const kVectorParts[] = {"up", "down", "left", "right"};
const char* const kAxisParams[] = {"minValue", "maxValue", "whichSideWins", nullptr};
const char* const kVectorParams[] = {"mode", nullptr};
}  // namespace

bool InputComposite::Parse(std::string_view text, InputComposite& out, std::string& error) {
    std::vector<InputParameters> calls;
    if (!InputParameters::ParseList(text, calls, error)) return false;
    if (calls.size() != 1) {
        error = "a composite is one name, found '" + std::string(text) + "'";
        return false;
    }
    const InputParameters& c = calls[0];
    // Resetting first clears settings left from an earlier parse. A failure above this line leaves
    // out untouched, while a later one leaves it partly filled.
    out = InputComposite{};
    if (EqualsIgnoreCase(c.name, "1DAxis") || EqualsIgnoreCase(c.name, "Axis")) {
        out.kind_ = Kind::Axis1D;
        if (const std::string* bad = c.FindUnknown(kAxisParams)) {
            error = "composite '" + c.name + "' has no parameter '" + *bad + "'";
            return false;
        }
        out.minValue_ = c.Get("minValue", -1.f);
        out.maxValue_ = c.Get("maxValue", 1.f);
        // The cast drops any fraction before the range check, so 1.5 is taken as 1.
        out.whichSideWins_ = static_cast<int>(c.Get("whichSideWins", 0.f));
        if (out.whichSideWins_ < 0 || out.whichSideWins_ > 2) {
            error = "composite '" + c.name + "': whichSideWins must be 0, 1 or 2";
            return false;
        }
        return true;
    }
    if (EqualsIgnoreCase(c.name, "2DVector") || EqualsIgnoreCase(c.name, "Dpad")) {
        out.kind_ = Kind::Vector2D;
        if (const std::string* bad = c.FindUnknown(kVectorParams)) {
            error = "composite '" + c.name + "' has no parameter '" + *bad + "'";
            return false;
        }
        out.mode_ = static_cast<int>(c.Get("mode", 0.f));
        if (out.mode_ < 0 || out.mode_ > 2) {
            error = "composite '" + c.name + "': mode must be 0, 1 or 2";
            return false;
        }
        return true;
    }
    error = "unknown composite '" + c.name + "' (known: 1DAxis, 2DVector)";
    return false;
}

int InputComposite::PartIndex(std::string_view part) const {
    for (int i = 0; i < partCount(); ++i)
        if (EqualsIgnoreCase(part, PartName(i))) return i;
    return -1;
}

const char* InputComposite::PartName(int index) const {
    if (index < 0 || index >= partCount()) return "";
    return kind_ == Kind::Axis1D ? kAxisParts[index] : kVectorParts[index];
}

ControlValue InputComposite::Evaluate(const float* parts, float pressPoint) const {
    if (kind_ == Kind::Axis1D) {
        const float neg = parts[0], pos = parts[1];
        // The rest value is halfway between the limits, not always zero. With limits 0 and 1 it is
        // 0.5, and a negative part at 0.5 gives 0.5 + (0 - 0.5) * 0.5 = 0.25. Strengths above 1
        // are capped so the result can't pass a limit.
        const float mid = (minValue_ + maxValue_) * 0.5f;
        auto toward = [mid](float end, float amount) { return mid + (end - mid) * std::fmin(amount, 1.f); };
        // An axis part counts as soon as it is above zero; pressPoint plays no role here.
        if (neg > 0 && pos > 0) {
            if (whichSideWins_ == 1) return ControlValue::Float(toward(maxValue_, pos));
            if (whichSideWins_ == 2) return ControlValue::Float(toward(minValue_, neg));
            return ControlValue::Float(mid);
        }
        if (neg > 0) return ControlValue::Float(toward(minValue_, neg));
        if (pos > 0) return ControlValue::Float(toward(maxValue_, pos));
        return ControlValue::Float(mid);
    }
    float up = parts[0], down = parts[1], left = parts[2], right = parts[3];
    if (mode_ != 2) {  // digital: a part is held or not
        up = up >= pressPoint ? 1.f : 0.f;
        down = down >= pressPoint ? 1.f : 0.f;
        left = left >= pressPoint ? 1.f : 0.f;
        right = right >= pressPoint ? 1.f : 0.f;
    }
    // Opposite parts held equally cancel out, so up and down together give y = 0.
    glm::vec2 v(right - left, up - down);
    // Up and right give (1, 1), scaled to about (0.71, 0.71). The zero test is needed because
    // normalizing a zero vector divides by zero.
    if (mode_ == 0 && (v.x != 0 || v.y != 0)) v = glm::normalize(v);
    return ControlValue::Vec2(v);
}

}  // namespace engine::input
