#pragma once
// WheelFrictionCurve: tyre grip against slip. Grip rises from 0 at no slip to `extremumValue`
// at `extremumSlip` (the peak), falls to `asymptoteValue` at `asymptoteSlip` and stays there.
// Values are friction coefficients (force per unit of wheel load); `stiffness` scales them all
// (lower it for ice, raise it for race tyres).
#include "engine/core/ReflectionFwd.h"

namespace engine {

struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    // Grip coefficient at this slip (sign ignored).
    float Evaluate(float slip) const;
    // The most grip the tyre can give in its current state: the peak while it does not slip
    // beyond the extremum, the curve's value once it does.
    float Available(float slip) const;

    static void Describe(Fields<WheelFrictionCurve>& f);
};

}  // namespace engine
