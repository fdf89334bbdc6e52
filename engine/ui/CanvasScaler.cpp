/*
 * Computes the pixels per layout unit for a screen size, falling back to 1 when the settings or
 * sizes give no positive ratio.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"

namespace engine::ui {

float CanvasScaler::ComputeScale(glm::vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    // Written as a negation so that NaN, which fails every comparison, also takes the fallback.
    if (!(screen.x > 0 && screen.y > 0 && referenceResolution.x > 0 && referenceResolution.y > 0)) return 1.0f;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logW = std::log2(screen.x / referenceResolution.x);
    const float logH = std::log2(screen.y / referenceResolution.y);
    // A 1600 by 600 screen against 800 by 600 has logs 1 and 0, so match 0.5 gives 2^0.5, about
    // 1.41.
    return std::exp2(logW + (logH - logW) * match);
}

void CanvasScaler::Describe(Fields<CanvasScaler>& f) {
    f("uiScaleMode", &CanvasScaler::uiScaleMode);
    f("scaleFactor", &CanvasScaler::scaleFactor);
    f("referenceResolution", &CanvasScaler::referenceResolution);
    f("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

ZEN_COMPONENT(CanvasScaler);

}  // namespace engine::ui
