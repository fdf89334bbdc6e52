/*
 * Keeps keys sorted by time, blends between neighbouring keys, and converts the list to and from
 * JSON. Evaluate depends on the time order, which the constructor sets up by sorting and AddKey
 * keeps by inserting in place. MakeLinear computes slopes from the neighbours a key has at that
 * moment, so Linear and Read call it once the whole list is in place.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Reflection.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::sort(keys_.begin(), keys_.end(),
              [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(const std::vector<glm::vec2>& points) {
    AnimationCurve c;
    for (const glm::vec2& p : points) c.AddKey({p.x, p.y, 0.0f, 0.0f});
    for (std::size_t i = 0; i < c.keys_.size(); ++i) c.MakeLinear(i);
    return c;
}

void AnimationCurve::AddKey(const Keyframe& key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time)
        *it = key;
    else
        keys_.insert(it, key);
}

// Each slope is rise over run to that neighbour: keys (0, 0) and (2, 10) give 10 / 2 = 5. An end
// key keeps 0 on its outer side, and an index past the end is ignored. A segment is straight once
// the keys at both its ends have such slopes.
void AnimationCurve::MakeLinear(std::size_t i) {
    if (i >= keys_.size()) return;
    Keyframe& k = keys_[i];
    k.inTangent = k.outTangent = 0.0f;
    if (i > 0) {
        const Keyframe& p = keys_[i - 1];
        k.inTangent = (k.value - p.value) / (k.time - p.time);
    }
    if (i + 1 < keys_.size()) {
        const Keyframe& n = keys_[i + 1];
        k.outTangent = (n.value - k.value) / (n.time - k.time);
    }
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    if (!(t > keys_.front().time)) return keys_.front().value;  // also NaN
    if (t >= keys_.back().time) return keys_.back().value;
    // t lies strictly between the first and last times here, so the scan stops at the last key at
    // the latest and a.time < t <= b.time, which keeps dt above zero.
    std::size_t i = 1;
    while (keys_[i].time < t) ++i;
    const Keyframe& a = keys_[i - 1];
    const Keyframe& b = keys_[i];
    const float dt = b.time - a.time;
    // An infinite tangent on either side makes a step: the segment holds a's value instead of
    // multiplying by infinity below.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (t - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    // Tangents are slopes per unit of time, so they are scaled by dt. From (0, 0) to (2, 10) with
    // both slopes 5, t = 1 gives s = 0.5 and 0.125 * 10 + 0.5 * 10 - 0.125 * 10 = 5.
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

bool FieldCodec<AnimationCurve>::Read(const Json& j, AnimationCurve& v, LoadContext& ctx) {
    if (!j.is_array()) {
        ctx.Error("expected a curve (a list of keys), found " + JsonTypeName(j));
        return false;
    }
    std::vector<Keyframe> keys;
    std::vector<bool> linear;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const Json& e = j[i];
        Keyframe k;
        bool autoTangents = true;
        auto number = [&](const Json& x, float& out, const char* what) {
            // Checked as a double before narrowing, so 1e39 is refused instead of overflowing; the
            // negated comparison refuses NaN too.
            if (!x.is_number() || !(std::abs(x.get<double>()) <= std::numeric_limits<float>::max())) {
                ctx.Error("curve key " + std::to_string(i) + ": " + what + " must be a finite number within float range");
                return false;
            }
            out = x.get<float>();
            return true;
        };
        if (e.is_array() && (e.size() == 2 || e.size() == 4)) {
            if (!number(e[0], k.time, "time") || !number(e[1], k.value, "value")) return false;
            if (e.size() == 4) {
                if (!number(e[2], k.inTangent, "inTangent") || !number(e[3], k.outTangent, "outTangent"))
                    return false;
                autoTangents = false;
            }
        } else if (e.is_object() && e.contains("time") && e.contains("value")) {
            if (!number(e["time"], k.time, "time") || !number(e["value"], k.value, "value")) return false;
            const bool hasIn = e.contains("inTangent"), hasOut = e.contains("outTangent");
            if (hasIn != hasOut) {
                ctx.Error("curve key " + std::to_string(i) +
                          ": give both inTangent and outTangent, or neither");
                return false;
            }
            if (hasIn) {
                if (!number(e["inTangent"], k.inTangent, "inTangent") ||
                    !number(e["outTangent"], k.outTangent, "outTangent"))
                    return false;
                autoTangents = false;
            }
        } else {
            ctx.Error(
                "curve key " + std::to_string(i) +
                " must be [time, value], [time, value, inTangent, outTangent] or {\"time\", \"value\", ...}");
            return false;
        }
        // Strict order also means the constructor's sort moves nothing, so linear[i] still belongs
        // to key i below.
        if (!keys.empty() && !(k.time > keys.back().time)) {
            ctx.Error("curve key " + std::to_string(i) + ": times must increase strictly");
            return false;
        }
        keys.push_back(k);
        linear.push_back(autoTangents);
    }
    AnimationCurve c(std::move(keys));
    for (std::size_t i = 0; i < linear.size(); ++i)
        if (linear[i]) c.MakeLinear(i);
    // v is assigned after every key has passed, so a failed read leaves it unchanged.
    v = std::move(c);
    return true;
}

void FieldCodec<AnimationCurve>::Write(const AnimationCurve& v, Json& out) {
    // Automatic slopes are written out as numbers, so a key read as [time, value] comes back with
    // four entries.
    out = Json::array();
    for (const Keyframe& k : v.keys()) out.push_back(Json::array({k.time, k.value, k.inTangent, k.outTangent}));
}

Json FieldCodec<AnimationCurve>::Write(const AnimationCurve& v) {
    Json a;
    Write(v, a);
    return a;
}

}  // namespace engine
