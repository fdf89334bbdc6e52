#pragma once
// Standard easing curves (the Penner set). Every curve maps 0 to 0 and 1 to 1; Back and Elastic
// overshoot in between, so tweened values may leave the [start, end] range briefly.

#include <functional>

namespace engine::tween {

enum class Ease {
    Linear = 0,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// A curve authored as data or code (an animation curve): progress 0..1 -> eased progress.
using EaseCurve = std::function<float(float)>;

// Eased progress for linear progress t (clamped to 0..1). An out-of-range enum value is linear.
float Evaluate(Ease ease, float t);
// "OutQuad" -> Ease::OutQuad; false when the name is unknown.
bool EaseFromName(const char* name, Ease& out);
const char* EaseName(Ease ease);

}  // namespace engine::tween
