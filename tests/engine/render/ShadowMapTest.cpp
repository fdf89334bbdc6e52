// The sun's shadow map fitted to the view (pure maths) and the shadow-quality setting.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "engine/render/ShadowMap.h"
#include "engine/render/ShadowQuality.h"

namespace {

using engine::ShadowMap;
using engine::ShadowQuality;

struct View {
    glm::vec3 eye, forward;
    glm::mat4 inverseViewProjection;
};

View LookingAlong(const glm::vec3& eye, const glm::vec3& forward) {
    const glm::mat4 view = glm::lookAt(eye, eye + forward, glm::vec3(0, 1, 0));
    const glm::mat4 projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 1000.0f);
    return {eye, glm::normalize(forward), glm::inverse(projection * view)};
}

glm::vec3 ToMap(const glm::mat4& lightViewProjection, const glm::vec3& p) {
    const glm::vec4 c = ShadowMap::ClipToMap() * lightViewProjection * glm::vec4(p, 1.0f);
    return glm::vec3(c) / c.w;
}

bool Inside(const glm::vec3& m) {
    return m.x >= 0 && m.x <= 1 && m.y >= 0 && m.y <= 1 && m.z >= 0 && m.z <= 1;
}

const glm::vec3 kSun = glm::normalize(glm::vec3(0.4f, -0.75f, 0.5f));

// Everything the driver sees within the shadow distance is in the map, and so is a house roof
// between that ground and the sun; what lies beyond the distance is not.
TEST(ShadowMapFit, HoldsTheViewSliceAndTheCastersTowardsTheSun) {
    const View v = LookingAlong({10, 2, -5}, {0.3f, -0.15f, 1});
    const glm::mat4 m = ShadowMap::FitToView(v.inverseViewProjection, v.eye, v.forward, 40.0f, kSun, 1024);
    for (float depth : {1.0f, 10.0f, 25.0f, 39.0f})
        for (float across : {-0.9f, 0.0f, 0.9f}) {
            // A point on the view's edge at that depth (the view is 60 degrees high, 16:9).
            const glm::vec3 right = glm::normalize(glm::cross(v.forward, glm::vec3(0, 1, 0)));
            const float halfWidth = depth * std::tan(glm::radians(30.0f)) * 16.0f / 9.0f;
            const glm::vec3 p = v.eye + v.forward * depth + right * (across * halfWidth);
            EXPECT_TRUE(Inside(ToMap(m, p))) << "depth " << depth << " across " << across;
            EXPECT_TRUE(Inside(ToMap(m, p - kSun * 20.0f))) << "a caster 20 m towards the sun";
        }
    EXPECT_FALSE(Inside(ToMap(m, v.eye + v.forward * 200.0f))) << "200 m ahead is outside the 40 m map";
}

// Turning the camera on the spot keeps the map's extent (the slice is wrapped in a sphere), and
// driving a little moves a still point of the ground across the map in whole texels only, so
// shadow edges do not crawl.
TEST(ShadowMapFit, KeepsItsExtentAsTheViewTurnsAndMovesInWholeTexels) {
    const int size = 1024;
    const View a = LookingAlong({0, 2, 0}, {0, -0.1f, 1});
    const View b = LookingAlong({0, 2, 0}, {1, -0.1f, 0.2f});
    const glm::mat4 ma = ShadowMap::FitToView(a.inverseViewProjection, a.eye, a.forward, 40.0f, kSun, size);
    const glm::mat4 mb = ShadowMap::FitToView(b.inverseViewProjection, b.eye, b.forward, 40.0f, kSun, size);
    EXPECT_NEAR(ma[0][0], mb[0][0], 1e-6f);
    EXPECT_NEAR(ma[1][1], mb[1][1], 1e-6f);

    const glm::vec3 still(3, 0, 12);
    const View c = LookingAlong({0.37f, 2, 0.21f}, {0, -0.1f, 1});
    const glm::mat4 mc = ShadowMap::FitToView(c.inverseViewProjection, c.eye, c.forward, 40.0f, kSun, size);
    const glm::vec2 moved = (glm::vec2(ToMap(mc, still)) - glm::vec2(ToMap(ma, still))) * static_cast<float>(size);
    EXPECT_NEAR(moved.x, std::round(moved.x), 0.02f);
    EXPECT_NEAR(moved.y, std::round(moved.y), 0.02f);
}

// A sun straight overhead has no "up" to look along: the fit still gives a usable map.
TEST(ShadowMapFit, SunStraightOverheadStillFits) {
    const View v = LookingAlong({0, 2, 0}, {0, 0, 1});
    const glm::mat4 m = ShadowMap::FitToView(v.inverseViewProjection, v.eye, v.forward, 40.0f, {0, -1, 0}, 1024);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) ASSERT_TRUE(std::isfinite(m[i][j]));
    EXPECT_TRUE(Inside(ToMap(m, {0, 0, 10})));
}

TEST(ShadowQualitySetting, NamesStoredValuesAndTheButtonsCycle) {
    struct Case {
        const char* stored;
        bool software;
        ShadowQuality expected;
    };
    const Case cases[] = {
        {"off", false, ShadowQuality::Off},  {"low", false, ShadowQuality::Low},
        {"high", true, ShadowQuality::High}, {"", true, ShadowQuality::Low},
        {"", false, ShadowQuality::High},    {"HIGH", true, ShadowQuality::Low},  // not a name: the game's choice
        {"ultra", false, ShadowQuality::High},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::ShadowQualityFromSetting(c.stored, c.software), c.expected)
            << "stored '" << c.stored << "', software " << c.software;
    for (ShadowQuality q : {ShadowQuality::Off, ShadowQuality::Low, ShadowQuality::High})
        EXPECT_EQ(engine::ParseShadowQuality(engine::ShadowQualityName(q)), q);
    EXPECT_EQ(engine::NextShadowQuality(ShadowQuality::Off), ShadowQuality::Low);
    EXPECT_EQ(engine::NextShadowQuality(ShadowQuality::Low), ShadowQuality::High);
    EXPECT_EQ(engine::NextShadowQuality(ShadowQuality::High), ShadowQuality::Off);
    EXPECT_EQ(engine::SettingsFor(ShadowQuality::Off).mapSize, 0);
    EXPECT_LT(engine::SettingsFor(ShadowQuality::Low).mapSize, engine::SettingsFor(ShadowQuality::High).mapSize);
}

}  // namespace
