#pragma once
// The one rounding of the game's whole-number readings (the speed the rules compare, the speed
// shown and traced, a countdown's seconds): to the nearest whole number, halves to the even
// neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Rounded in double so that no float-to-int step can
// move a value across the half. A reading that is not a number, or beyond the int range, is a
// broken source: it reads as 0 or the bound.
#include <algorithm>
#include <cmath>
#include <limits>

inline int RoundHalfToEven(float value) {
    if (std::isnan(value)) return 0;
    const double v = std::clamp(static_cast<double>(value), static_cast<double>(std::numeric_limits<int>::min()),
                                static_cast<double>(std::numeric_limits<int>::max()));
    const double below = std::floor(v);
    const double fraction = v - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;
    return static_cast<int>(rounded);
}
