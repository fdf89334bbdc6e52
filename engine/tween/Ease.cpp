/*
 * Turns linear progress into eased progress and converts between curve names and enum values.
 * Evaluate settles both ends first and then picks a formula, handing the elastic and bounce curves
 * to helpers. In curves speed up from 0, Out curves are their mirror image, and InOut curves join
 * a half-size copy of each at t = 0.5. The name table and the enum share one order, which both
 * name lookups depend on.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <cstring>

namespace engine::tween {
namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;  // about 10% overshoot

// Four parabolas of the same steepness, each shifted to its own low point. The low points after
// the first are at 0.75, 0.9375 and 0.984375, and neighbouring arcs meet at 1. For example, t =
// 1.5 / 2.75 shifts to 0 and gives 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // The ends are pinned because the decaying wave is not quite 0 at its quiet end: at t = 0 the
    // formula would give about -0.0005.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    constexpr float period = 0.3f;
    // The quarter-period shift puts the sine at -1 when t = 1, so the curve lands on 1.
    return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - period / 4) * (2 * kPi) / period);
}
float OutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    constexpr float period = 0.3f;
    return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * (2 * kPi) / period) + 1;
}
float InOutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    constexpr float period = 0.45f;
    // u runs from -1 to 1. Both halves give 0.5 at u = 0, so they join without a jump.
    const float u = 2 * t - 1;
    if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * std::sin((u - period / 4) * (2 * kPi) / period);
    return 0.5f * std::pow(2.0f, -10 * u) * std::sin((u - period / 4) * (2 * kPi) / period) + 1;
}

// Must stay in enum order, because the index of a name is cast straight to its Ease value.
const char* const kNames[kEaseCount] = {
    "Linear",    "InSine",     "OutSine",      "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",   "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",    "InCirc",    "OutCirc",   "InOutCirc",  "InElastic",   "OutElastic",
    "InOutElastic", "InBack",  "OutBack",      "InOutBack", "InBounce",  "OutBounce",  "InOutBounce",
};
}  // namespace

float Evaluate(Ease ease, float t) {
    // Exact ends are returned here, so the formulas below see only 0 < t < 1. InExpo, for one,
    // would give about 0.001 at t = 0.
    if (!(t > 0)) return 0.0f;  // also NaN
    if (t >= 1) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            // u goes from -1 to 0 over the second half: t = 0.75 gives u = -0.5 and a result of
            // 0.9375.
            const float u = 2 * t - 2;
            return 0.5f * u * u * u + 1;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            // Here u starts at -0.5 rather than -1, so the factor is 8: at t = 0.5, 8 * 0.0625 =
            // 0.5.
            const float u = t - 1;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1;
            return 1 + u * u * u * u * u;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            const float u = 2 * t - 2;
            return 0.5f * u * u * u * u * u + 1;
        }
        case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: {
            const float u = t - 1;
            return std::sqrt(1 - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
            const float u = 2 * t - 2;
            return 0.5f * (std::sqrt(1 - u * u) + 1);
        }
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOutElastic(t);
        // Negative until t reaches kBack / (kBack + 1), about 0.63; this is the pull back before
        // the move.
        case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, which would halve the overshoot; the larger s brings it
            // back to about 10%.
            constexpr float s = kBack * 1.525f;
            if (t < 0.5f) {
                const float u = 2 * t;
                return 0.5f * u * u * ((s + 1) * u - s);
            }
            const float u = 2 * t - 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        // Each half stretches its part of t to 0..1 and squeezes the result into half the height.
        case Ease::InOutBounce: return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
    }
    // Reached only by a value outside the enum's names; t is already in range here.
    return t;
}

// The match is exact, including case. On failure `out` keeps its value.
bool EaseFromName(const char* name, Ease& out) {
    if (!name) return false;
    for (int i = 0; i < kEaseCount; ++i) {
        if (std::strcmp(kNames[i], name) == 0) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

const char* EaseName(Ease ease) {
    // An out-of-range value is named "Linear", which agrees with how Evaluate treats it.
    const int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? kNames[i] : "Linear";
}

}  // namespace engine::tween
