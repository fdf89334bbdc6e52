/*
 * Evaluates a curve by finding the two keys around a progress value in one pass and interpolating
 * between them.
 */
#include "shell/audio/FadeCurve.h"

#include <cmath>

#include "engine/core/Reflection.h"

float FadeCurve::Evaluate(float progress) const {
    if (keys.empty()) return 1.0f;
    if (!std::isfinite(progress)) progress = 0.0f;
    // The nearest keys at or below and at or above the progress (keys may come in any order).
    const glm::vec2* below = nullptr;
    const glm::vec2* above = nullptr;
    const glm::vec2* first = &keys.front();
    const glm::vec2* last = &keys.front();
    for (const glm::vec2& k : keys) {
        if (k.x < first->x) first = &k;
        if (k.x > last->x) last = &k;
        if (k.x <= progress && (!below || k.x > below->x)) below = &k;
        if (k.x >= progress && (!above || k.x < above->x)) above = &k;
    }
    if (!below) return first->y;
    if (!above) return last->y;
    const float span = above->x - below->x;
    // An exact hit makes both keys share one x, and dividing by span would be a division by zero.
    // Among keys with equal x the first listed wins.
    if (span <= 0.0f) return below->y;
    // Keys (0, 1) and (1, 0) at progress 0.25 give 1 + (0 - 1) * 0.25 / 1 = 0.75.
    return below->y + (above->y - below->y) * (progress - below->x) / span;
}

void FadeCurve::Describe(engine::Fields<FadeCurve>& f) {
    f("keys", &FadeCurve::keys);
}
