/*
 * Checks the camera's conversions between world, viewport and screen coordinates by arithmetic
 * alone, without a window or any drawing. The fixture builds a world with one camera and tells it
 * the size of its picture; each test then changes the transform or the lens settings and compares
 * projected points, or sends a pixel out as a ray and back. The last test covers which camera
 * counts as the main one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace {

class CameraMathTest : public ::testing::Test {
protected:
    // Projection needs a picture size, normally known after a frame was drawn. 800 by 400 gives an
    // aspect of 2 and puts the centre at pixel (400, 200).
    void SetUp() override {
        cam = world.CreateObject("Camera")->AddComponent<engine::Camera>();
        cam->NoteRendered({800, 400});
    }
    engine::World world;
    // Points at a component inside the world, so it is usable only as long as world lives.
    engine::Camera* cam = nullptr;
};

TEST_F(CameraMathTest, ProjectsTheEngineAxesOntoTheViewport) {
    struct Case {
        glm::vec3 world;
        int side;  // -1 left/below, 0 centre, 1 right/above
        int up;
    };
    const Case cases[] = {{{0, 0, 10}, 0, 0},
                          {{3, 0, 10}, 1, 0},
                          {{-3, 0, 10}, -1, 0},
                          {{0, 3, 10}, 0, 1},
                          {{0, -3, 10}, 0, -1}};
    for (const Case& c : cases) {
        const glm::vec3 v = cam->WorldToViewportPoint(c.world);
        // The viewport z is the distance ahead in world units, not a depth between 0 and 1.
        EXPECT_NEAR(v.z, 10.0f, 1e-4f);
        if (c.side == 0) {
            EXPECT_NEAR(v.x, 0.5f, 1e-5f);
        }
        if (c.side > 0) {
            EXPECT_GT(v.x, 0.5f);
        }
        if (c.side < 0) {
            EXPECT_LT(v.x, 0.5f);
        }
        if (c.up == 0) {
            EXPECT_NEAR(v.y, 0.5f, 1e-5f);
        }
        if (c.up > 0) {
            EXPECT_GT(v.y, 0.5f);
        }
        if (c.up < 0) {
            EXPECT_LT(v.y, 0.5f);
        }
    }
    // A point at the top edge of a 60 degree view, 10 m ahead.
    EXPECT_NEAR(cam->WorldToViewportPoint({0, 10 * std::tan(glm::radians(30.0f)), 10}).y, 1.0f, 1e-4f);
    EXPECT_LT(cam->WorldToViewportPoint({0, 0, -5}).z, 0.0f) << "behind the camera";
}

TEST_F(CameraMathTest, FollowsTheCameraTransform) {
    cam->transform().SetPosition({5, 1, 0});
    // The camera stands at x = 5, so the point at x = 15 is 10 units ahead after the turn and
    // lands in the centre.
    cam->transform().SetEulerAngles({0, 90, 0});  // now looking along +X
    const glm::vec3 v = cam->WorldToViewportPoint({15, 1, 0});
    EXPECT_NEAR(v.x, 0.5f, 1e-4f);
    EXPECT_NEAR(v.z, 10.0f, 1e-4f);
    EXPECT_GT(cam->WorldToViewportPoint({15, 1, -3}).x, 0.5f) << "after a right turn, -Z is to the right";
}

TEST_F(CameraMathTest, RaysAndScreenPointsAgree) {
    cam->transform().SetPosition({1, 2, 3});
    cam->transform().SetEulerAngles({20, -40, 0});
    for (const glm::vec2 px : {glm::vec2(400, 200), glm::vec2(10, 390), glm::vec2(790, 5)}) {
        const engine::Ray ray = cam->ScreenPointToRay(px);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // Any point along the ray must fall on the pixel it came from; 25 units is an arbitrary
        // distance. The two pixels near corners would reveal a flipped y axis, which the centre
        // can't.
        const glm::vec3 s = cam->WorldToScreenPoint(ray.origin + ray.direction * 25.0f);
        EXPECT_NEAR(s.x, px.x, 0.05f);
        EXPECT_NEAR(s.y, px.y, 0.05f);
    }
    const engine::Ray centre = cam->ViewportPointToRay({0.5f, 0.5f});
    EXPECT_NEAR(glm::dot(centre.direction, cam->transform().forward()), 1.0f, 1e-5f);
}

TEST_F(CameraMathTest, OrthographicAndDegenerateSettingsStayFinite) {
    cam->orthographic = true;
    cam->orthographicSize = 2;
    // orthographicSize is half the visible height: 2 units up with size 2 gives 0.5 + 2 / 4 = 1,
    // the top edge. The depth of 50 has no influence.
    const glm::vec3 v = cam->WorldToViewportPoint({0, 2, 50});
    EXPECT_NEAR(v.y, 1.0f, 1e-4f);
    cam->orthographic = false;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each row is field of view, near plane and far plane. Used as they are, a zero angle or equal
    // planes would divide by zero, and NaN would spread through the matrix.
    const float bad[][3] = {{0, -1, -5}, {nan, nan, nan}, {500, 10, 1}, {-90, 0, 0}};
    for (const auto& b : bad) {
        cam->fieldOfView = b[0];
        cam->nearClipPlane = b[1];
        cam->farClipPlane = b[2];
        const glm::mat4 p = cam->projectionMatrix();
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                EXPECT_TRUE(std::isfinite(p[i][j])) << b[0] << " " << b[1] << " " << b[2];
    }
}

TEST_F(CameraMathTest, MainPrefersTheTaggedCamera) {
    EXPECT_EQ(engine::Camera::main(), cam);
    auto* tagged = world.CreateObject("Tagged");
    tagged->SetTag("MainCamera");
    auto* second = tagged->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), second);
    // Switches off the whole object, while the step below disables only the component; both must
    // take a camera out of the choice, and with none left the result is null.
    tagged->SetActive(false);
    EXPECT_EQ(engine::Camera::main(), cam);
    cam->SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace
