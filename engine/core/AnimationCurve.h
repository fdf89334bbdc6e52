#pragma once
// AnimationCurve: an editor-style curve, keys with tangents, evaluated as cubic Hermite
// segments between keys and held flat before the first and after the last key. Used for every
// tuned curve of the vehicles (torque, steering limits, slew rates, lean angles, ...).
//
// In content a curve is a list of keys, each one of:
//   [time, value]                            slopes towards the neighbours (straight segments)
//   [time, value, inTangent, outTangent]
//   {"time": t, "value": v, "inTangent": a, "outTangent": b}   (tangents optional, as above)
// Times must increase strictly. An empty curve evaluates to 0.

#include <glm/glm.hpp>

#include <vector>

#include "engine/core/ReflectionFwd.h"
#include "engine/core/Keyframe.h"

namespace engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // Straight segments through the points (x = time, y = value), sorted by x.
    static AnimationCurve Linear(const std::vector<glm::vec2>& points);
    static AnimationCurve Constant(float value) { return Linear({{0.0f, value}}); }

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    std::size_t length() const { return keys_.size(); }
    // Inserts a key in time order; a key at an existing time replaces it.
    void AddKey(const Keyframe& key);

    // Sets the tangents of key i so that its segments are straight lines.
    void MakeLinear(std::size_t i);

private:
    std::vector<Keyframe> keys_;
};

template <>
struct FieldCodec<AnimationCurve> {
    static bool Read(const Json& j, AnimationCurve& v, LoadContext& ctx);
    static void Write(const AnimationCurve& v, Json& out);
    // The same, as a value (where nlohmann/json.hpp is included).
    static Json Write(const AnimationCurve& v);
};

}  // namespace engine
