/*
 * Turns a slip ratio into a grip coefficient through two curve pieces and a flat tail. Available
 * gives the peak up to the extremum and leaves larger slips to Evaluate.
 */
#include "engine/vehiclekit/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflection.h"

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
    const float s = std::abs(slip);
    float y;
    if (extremumSlip > 0 && s < extremumSlip) {
        const float u = s / extremumSlip;
        // With the default curve, slip 0.2 gives u = 0.5 and grip 0.75.
        y = extremumValue * u * (2.0f - u);  // rises with zero slope at the peak
    } else if (asymptoteSlip > extremumSlip && s < asymptoteSlip) {
        // The branch condition keeps this divisor above zero.
        const float u = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        // Flat at both ends, so the pieces join smoothly: by default slip 0.6 gives 0.75.
        y = extremumValue + (asymptoteValue - extremumValue) * u * u * (3.0f - 2.0f * u);
    } else {
        y = s < extremumSlip ? extremumValue : asymptoteValue;
    }
    return std::max(0.0f, y * stiffness);
}

float WheelFrictionCurve::Available(float slip) const {
    // At default slip 0.1 this gives 1.0, where Evaluate gives 0.4375.
    return std::abs(slip) <= extremumSlip ? std::max(0.0f, extremumValue * stiffness) : Evaluate(slip);
}

void WheelFrictionCurve::Describe(Fields<WheelFrictionCurve>& f) {
    f("extremumSlip", &WheelFrictionCurve::extremumSlip);
    f("extremumValue", &WheelFrictionCurve::extremumValue);
    f("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip);
    f("asymptoteValue", &WheelFrictionCurve::asymptoteValue);
    f("stiffness", &WheelFrictionCurve::stiffness);
}

}  // namespace engine
