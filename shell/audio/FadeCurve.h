#pragma once
// FadeCurve: an authored volume curve over the progress of a fade, progress 0..1 -> factor.
// Keys are (progress, factor) points joined by straight lines; before the first key and after the
// last the curve stays at their values. Keys need not be sorted in content; with none the
// factor is 1 (no fade).

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/ReflectionFwd.h"

struct FadeCurve {
    std::vector<glm::vec2> keys;

    static FadeCurve Linear(float from, float to) { return FadeCurve{{{0.0f, from}, {1.0f, to}}}; }

    float Evaluate(float progress) const;

    static void Describe(engine::Fields<FadeCurve>& f);
};
