/*
 * Checks how a keyframe curve is evaluated, read from JSON and written back. Curves come from keys
 * given in code or through FieldCodec, and are then sampled with Evaluate and compared with values
 * worked out by hand. Reading is all or nothing: errors gather in the LoadContext while the target
 * curve keeps its old keys.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Reflection.h"

using namespace engine;

TEST(AnimationCurve, PointKeysMakeStraightSegmentsAndHoldAtTheEnds) {
    const AnimationCurve c = AnimationCurve::Linear({{0, 1}, {2, 3}, {4, 3}});
    struct Case {
        float t, v;
    };
    // Between (0, 1) and (2, 3) the slope is 1, so t = 1.5 gives 2.5. Times before the first or
    // after the last key give that key's value.
    const Case cases[] = {{-5, 1}, {0, 1}, {1, 2}, {1.5f, 2.5f}, {2, 3}, {3, 3}, {10, 3}};
    for (const Case& k : cases) EXPECT_NEAR(c.Evaluate(k.t), k.v, 1e-5f) << k.t;
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f) << "an empty curve is 0";
    EXPECT_EQ(AnimationCurve::Constant(7).Evaluate(-100), 7.0f);
}

TEST(AnimationCurve, TangentsShapeTheSegment) {
    // Flat tangents at both ends: an ease-in-out from 0 to 1, 0.5 in the middle.
    const AnimationCurve ease({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    // With s = 0.25 this is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3s^2 - 2s^3
    // An infinite tangent holds the value until the next key.
    const AnimationCurve stepped({{0, 2, 0, INFINITY}, {1, 5, 0, 0}});
    EXPECT_EQ(stepped.Evaluate(0.99f), 2.0f);
}

TEST(AnimationCurve, ReadsEveryKeyFormAndRejectsBadOnes) {
    LoadContext ctx("test");
    AnimationCurve c;
    ASSERT_TRUE(FieldCodec<AnimationCurve>::Read(
        Json::parse(
            R"([[0, 0], {"time": 1, "value": 2}, [2, 2, 0, 0], {"time": 3, "value": 0, "inTangent": 0, "outTangent": 0}])"),
        c, ctx));
    EXPECT_EQ(c.length(), 4u);
    EXPECT_NEAR(c.Evaluate(0.5f), 1.0f, 1e-5f);
    // In order: not an array, two keys at one time, times going backwards, a missing value in both
    // key forms, one tangent without the other, and a time that is no number.
    const char* bad[] = {R"({"keys": []})",     R"([[1, 0], [1, 2]])",
                         R"([[2, 0], [1, 2]])", R"([[0]])",
                         R"([{"time": 0}])",    R"([{"time": 0, "value": 1, "inTangent": 2}])",
                         R"([["a", 1]])"};
    for (const char* text : bad) {
        LoadContext e("test");
        AnimationCurve keep = AnimationCurve::Constant(9);
        EXPECT_FALSE(FieldCodec<AnimationCurve>::Read(Json::parse(text), keep, e)) << text;
        EXPECT_FALSE(e.ok()) << text;
        EXPECT_EQ(keep.Evaluate(0), 9.0f) << "a rejected curve keeps the old one: " << text;
    }
}

TEST(AnimationCurve, WritesWhatItReads) {
    const AnimationCurve c({{0, 1, 0.5f, -0.5f}, {2, 3, 1, 1}});
    LoadContext ctx("test");
    AnimationCurve back;
    ASSERT_TRUE(FieldCodec<AnimationCurve>::Read(FieldCodec<AnimationCurve>::Write(c), back, ctx));
    // Exact equality, so no float may lose digits in the JSON. The range also covers both held
    // ends.
    for (float t = -1; t < 3; t += 0.25f) EXPECT_EQ(back.Evaluate(t), c.Evaluate(t));
}
