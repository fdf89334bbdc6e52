/*
 * Builds value processors from text and runs them on control readings. ParseList looks each parsed
 * call up in kSpecs and stores its kind with three numbers in a_, b_ and c_. Apply reads those
 * slots by kind, so the parameter order in kSpecs and the use in Apply must change together.
 * ApplyAll hands each result to the next processor.
 */
#include "engine/input/InputProcessor.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputParameters.h"

namespace engine::input {
namespace {

struct Spec {
    const char* name;
    InputProcessor::Kind kind;
    // Holds one slot more than the three possible names; a row that names three and writes no
    // nullptr still gets one, because missing initializers are zero.
    const char* params[4];  // nullptr-terminated
    float defaults[3];
};

constexpr float kDeadMin = 0.125f, kDeadMax = 0.925f;

// The NAN default of "zero" marks that the caller gave none, which Normalize tests for. A new kind
// needs a row here and a case in Apply.
const Spec kSpecs[] = {
    {"scale", InputProcessor::Kind::Scale, {"factor", nullptr}, {1, 0, 0}},
    {"scaleVector2", InputProcessor::Kind::ScaleVector2, {"x", "y", nullptr}, {1, 1, 0}},
    {"scaleVector3", InputProcessor::Kind::ScaleVector3, {"x", "y", "z", nullptr}, {1, 1, 1}},
    {"invert", InputProcessor::Kind::Invert, {nullptr}, {0, 0, 0}},
    {"invertVector2", InputProcessor::Kind::InvertVector2, {"invertX", "invertY", nullptr}, {1, 1, 0}},
    {"invertVector3", InputProcessor::Kind::InvertVector3, {"invertX", "invertY", "invertZ"}, {1, 1, 1}},
    {"normalize", InputProcessor::Kind::Normalize, {"min", "max", "zero", nullptr}, {0, 1, NAN}},
    {"normalizeVector2", InputProcessor::Kind::NormalizeVector2, {nullptr}, {0, 0, 0}},
    {"normalizeVector3", InputProcessor::Kind::NormalizeVector3, {nullptr}, {0, 0, 0}},
    {"clamp", InputProcessor::Kind::Clamp, {"min", "max", nullptr}, {0, 1, 0}},
    {"axisDeadzone", InputProcessor::Kind::AxisDeadzone, {"min", "max", nullptr}, {kDeadMin, kDeadMax, 0}},
    {"stickDeadzone", InputProcessor::Kind::StickDeadzone, {"min", "max", nullptr}, {kDeadMin, kDeadMax, 0}},
};

// With min 0.125 and max 0.925, a magnitude of 0.525 gives 0.4 / 0.8 = 0.5. If max is not above
// min, the result is a plain step from 0 to 1 at min.
float Deadzone(float magnitude, float min, float max) {
    if (magnitude <= min) return 0.f;
    if (magnitude >= max) return 1.f;
    return (magnitude - min) / std::max(1e-6f, max - min);
}

// For min 0, max 10 and no zero, 7 gives 0.7. With zero at 4, 7 gives 3 / 6 = 0.5 and 1 gives -3 /
// 4 = -0.75. Input outside the range is not clamped, and an empty range divides by 1.
float Normalize(float v, float min, float max, float zero) {
    if (std::isnan(zero) || zero <= min) return (v - min) / (max == min ? 1.f : max - min);
    if (v < zero) return -(zero - v) / (zero == min ? 1.f : zero - min);
    return (v - zero) / (max == zero ? 1.f : max - zero);
}

}  // namespace

bool InputProcessor::ParseList(std::string_view text, std::vector<InputProcessor>& out, std::string& error) {
    out.clear();
    std::vector<InputParameters> calls;
    if (!InputParameters::ParseList(text, calls, error)) return false;
    for (const InputParameters& call : calls) {
        const Spec* spec = nullptr;
        for (const Spec& s : kSpecs)
            if (EqualsIgnoreCase(call.name, s.name)) spec = &s;
        if (!spec) {
            error = "unknown processor '" + call.name + "'";
            return false;
        }
        // Checked before values are read; otherwise a misspelt parameter would silently take its
        // default.
        if (const std::string* bad = call.FindUnknown(spec->params)) {
            error = "processor '" + call.name + "' has no parameter '" + *bad + "'";
            return false;
        }
        InputProcessor p;
        p.kind_ = spec->kind;
        float* slots[] = {&p.a_, &p.b_, &p.c_};
        for (int i = 0; i < 3; ++i)
            *slots[i] = spec->params[i] ? call.Get(spec->params[i], spec->defaults[i]) : spec->defaults[i];
        out.push_back(p);
    }
    return true;
}

// Order matters: for 0.8, scale by 2 then clamp to 0..1 gives 1, while clamp then scale gives 1.6.
ControlValue InputProcessor::ApplyAll(const std::vector<InputProcessor>& list, ControlValue value) {
    for (const InputProcessor& p : list) value = p.Apply(value);
    return value;
}

ControlValue InputProcessor::Apply(ControlValue value) const {
    glm::vec3& v = value.v;
    switch (kind_) {
        case Kind::Scale:
            v *= a_;
            break;
        case Kind::ScaleVector2:
            v *= glm::vec3(a_, b_, 1.f);
            break;
        case Kind::ScaleVector3:
            v *= glm::vec3(a_, b_, c_);
            break;
        case Kind::Invert:
            v = -v;
            break;
        case Kind::InvertVector2:
            if (a_ != 0) v.x = -v.x;
            if (b_ != 0) v.y = -v.y;
            break;
        case Kind::InvertVector3:
            if (a_ != 0) v.x = -v.x;
            if (b_ != 0) v.y = -v.y;
            if (c_ != 0) v.z = -v.z;
            break;
        case Kind::Normalize:
            // Only the components that count are mapped. With min=-1 and max=1, an unused 0 would
            // otherwise become 0.5.
            for (int i = 0; i < value.dims; ++i) v[i] = Normalize(v[i], a_, b_, c_);
            break;
        case Kind::NormalizeVector2:
        case Kind::NormalizeVector3:
            // A zero vector has no direction and stays zero, which also avoids dividing by 0.
            if (const float len = value.Magnitude(); len > 0) v /= len;
            break;
        case Kind::Clamp:
            // std::clamp requires low <= high, so swapped limits are put in order first.
            for (int i = 0; i < value.dims; ++i) v[i] = std::clamp(v[i], std::min(a_, b_), std::max(a_, b_));
            break;
        case Kind::AxisDeadzone:
            // The dead zone works on the size and copysign restores the direction: -0.525 becomes
            // -0.5 with the defaults.
            for (int i = 0; i < value.dims; ++i)
                v[i] = std::copysign(Deadzone(std::fabs(v[i]), a_, b_), v[i]);
            break;
        case Kind::StickDeadzone:
            // Changes the length and keeps the direction. With the defaults, (0.3, 0.4) has length
            // 0.5, which maps to 0.46875, so the vector is multiplied by 0.9375.
            if (const float len = value.Magnitude(); len > 0) v *= Deadzone(len, a_, b_) / len;
            break;
    }
    return value;
}

}  // namespace engine::input
