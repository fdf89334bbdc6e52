/*
 * Checks the easing curves as plain functions of progress, without any tween or world. Evaluate is
 * tested at and beyond both ends, for the symmetry inside each curve family, against hand-computed
 * values and for overshoot. The name functions are tested as inverses of each other. The cases
 * share no state, so they can run in any order.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::tween::Ease;
using engine::tween::Evaluate;

namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Casting each index to Ease relies on the enumerators being numbered from 0 to kEaseCount - 1
    // without gaps.
    for (int i = 0; i < engine::tween::kEaseCount; ++i) {
        const auto e = static_cast<Ease>(i);
        SCOPED_TRACE(engine::tween::EaseName(e));
        EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-5f);
        // Out of range progress is clamped, NaN reads as the start.
        EXPECT_NEAR(Evaluate(e, -0.5f), 0.0f, 1e-5f);
        EXPECT_NEAR(Evaluate(e, 2.0f), 1.0f, 1e-5f);
        EXPECT_NEAR(Evaluate(e, std::nanf("")), 0.0f, 1e-5f);
    }
}

TEST(EaseTest, OutCurvesMirrorInCurves) {
    // For every family, Out(t) = 1 - In(1 - t) and InOut is symmetric about (0.5, 0.5).
    const Ease families[][3] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},       {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},       {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}, {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    };
    for (const auto& f : families) {
        SCOPED_TRACE(engine::tween::EaseName(f[0]));
        for (float t : {0.1f, 0.25f, 0.4f, 0.6f, 0.9f}) {
            // For quad at t = 0.25, the In curve gives 0.75 squared = 0.5625, so Out must give
            // 0.4375.
            EXPECT_NEAR(Evaluate(f[1], t), 1.0f - Evaluate(f[0], 1.0f - t), 2e-3f) << "t=" << t;
            EXPECT_NEAR(Evaluate(f[2], t), 1.0f - Evaluate(f[2], 1.0f - t), 2e-3f) << "t=" << t;
        }
        // Symmetry alone fixes the midpoint: f(0.5) = 1 - f(0.5) has 0.5 as its only solution.
        EXPECT_NEAR(Evaluate(f[2], 0.5f), 0.5f, 2e-3f);
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The values follow from the usual formulas at t = 0.5: InExpo is 2^(-5) = 0.03125, InCirc is
    // 1 - sqrt(0.75) = 0.13397 and InSine is 1 - cos(45 degrees) = 0.29289. InBack is negative
    // because it first draws back: 2.70158 * 0.125 - 1.70158 * 0.25 = -0.0877.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},     {Ease::InSine, 0.5f, 0.29289f},    {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InCirc, 0.5f, 0.13397f},      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBack, 0.5f, -0.08770f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << engine::tween::EaseName(c.ease);
}

TEST(EaseTest, BackAndElasticOvershootBounceDoesNot) {
    float maxBack = 0, maxElastic = 0, maxBounce = 0;
    // Samples 0.01 to 0.99. The ends are left out because the curves are 1 or 0 there, which says
    // nothing about overshoot.
    for (int i = 1; i < 100; ++i) {
        const float t = i / 100.0f;
        maxBack = std::max(maxBack, Evaluate(Ease::OutBack, t));
        maxElastic = std::max(maxElastic, Evaluate(Ease::OutElastic, t));
        maxBounce = std::max(maxBounce, Evaluate(Ease::OutBounce, t));
    }
    EXPECT_GT(maxBack, 1.05f);
    EXPECT_GT(maxElastic, 1.05f);
    EXPECT_LE(maxBounce, 1.0f + 1e-6f);
}

TEST(EaseTest, NamesRoundTrip) {
    for (int i = 0; i < engine::tween::kEaseCount; ++i) {
        Ease e = Ease::Linear;
        ASSERT_TRUE(engine::tween::EaseFromName(engine::tween::EaseName(static_cast<Ease>(i)), e));
        EXPECT_EQ(static_cast<int>(e), i);
    }
    // The seed differs from Linear so that a failed lookup that reset the output to the first
    // curve would show up below.
    Ease e = Ease::InQuad;
    EXPECT_FALSE(engine::tween::EaseFromName("Wobble", e));
    EXPECT_FALSE(engine::tween::EaseFromName(nullptr, e));
    EXPECT_EQ(e, Ease::InQuad);
}

}  // namespace
