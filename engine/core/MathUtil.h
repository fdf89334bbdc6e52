#pragma once
// Small scalar helpers shared by the controllers, the camera and the controls.
#include <algorithm>

namespace engine {

inline float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

}  // namespace engine
