/*
 * Checks the tyre grip curve at its start, slope, peak and tail, and how Available() differs from
 * Evaluate() below the peak.
 */
#include <gtest/gtest.h>

#include "engine/vehiclekit/WheelFrictionCurve.h"

using namespace engine;

TEST(WheelFrictionCurve, RisesToThePeakThenFallsToTheAsymptote) {
    // Stiffness 2 doubles both values: the peak is 1.0 × 2 = 2 and the tail 0.5 × 2 = 1.
    const WheelFrictionCurve f{0.4f, 1.0f, 0.8f, 0.5f, 2.0f};
    EXPECT_EQ(f.Evaluate(0), 0.0f);
    EXPECT_NEAR(f.Evaluate(0.4f), 2.0f, 1e-6f);
    EXPECT_NEAR(f.Evaluate(-0.4f), 2.0f, 1e-6f) << "the sign of the slip does not matter";
    EXPECT_GT(f.Evaluate(0.2f), 1.0f);  // more than linear on the way up
    EXPECT_LT(f.Evaluate(0.2f), 2.0f);
    EXPECT_NEAR(f.Evaluate(0.8f), 1.0f, 1e-6f);
    EXPECT_NEAR(f.Evaluate(5.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(f.Available(0.1f), 2.0f, 1e-6f) << "a gripping tyre can give its peak";
    EXPECT_NEAR(f.Available(0.8f), 1.0f, 1e-6f) << "a sliding one only what the curve gives";
}
