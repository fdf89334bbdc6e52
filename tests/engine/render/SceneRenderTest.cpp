#include <gtest/gtest.h>

#include <cmath>

#include "GlTestWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PropMeshes.h"

namespace {

using rendertest::RenderFixture;

// The pixel a world point lands on, top row first (as images are stored).
glm::ivec2 PixelOf(const engine::Camera& cam, const glm::vec3& p) {
    const glm::vec3 s = cam.WorldToScreenPoint(p);
    return {static_cast<int>(s.x), cam.pixelHeight() - 1 - static_cast<int>(s.y)};
}

// Fraction of the pixels in a (2r+1)² square around `c` that satisfy `pred`.
template <typename Pred>
double Share(const engine::Image& img, glm::ivec2 c, int r, Pred pred) {
    int hits = 0, total = 0;
    for (int y = c.y - r; y <= c.y + r; ++y)
        for (int x = c.x - r; x <= c.x + r; ++x) {
            ++total;
            if (pred(img.At(x, y))) ++hits;
        }
    return static_cast<double>(hits) / total;
}

bool Reddish(glm::u8vec4 p) {
    return p.r > 90 && p.r > 2 * p.g && p.r > 2 * p.b;
}
bool BrightGreen(glm::u8vec4 p) {
    return p.g > 170 && p.g > p.r + 60;
}

class SceneRenderTest : public RenderFixture {
protected:
    engine::MeshRenderer* Spawn(const char* mesh, const glm::vec3& pos, float yaw = 0.0f,
                                const glm::vec4& color = glm::vec4(1.0f)) {
        engine::GameObject* g = world->CreateObject(mesh);
        g->transform().SetPosition(pos);
        g->transform().SetEulerAngles({0, yaw, 0});
        auto* r = g->AddComponent<engine::MeshRenderer>();
        r->mesh = mesh;
        r->color = color;
        return r;
    }
    engine::Camera* SpawnCamera(const glm::vec3& pos, const glm::vec3& angles) {
        engine::GameObject* g = world->CreateObject("Camera");
        g->transform().SetPosition(pos);
        g->transform().SetEulerAngles(angles);
        return g->AddComponent<engine::Camera>();
    }
};

// A road with a red car, a cone and a traffic light showing green: the picture is not blank,
// the car's paint is where the camera projects the car, the lit lamp glows and the sky is blue.
TEST_F(SceneRenderTest, SmallStreetShowsTheCarWhereItStandsAndTheLitLamp) {
    engine::GameObject* sun = world->CreateObject("Sun");
    sun->transform().SetEulerAngles({50, -30, 0});
    sun->AddComponent<engine::DirectionalLight>();
    Spawn("ground", {0, 0, 0});
    Spawn("road", {0, 0, 10});
    Spawn("hatchback", {0, 0, 8}, 0.0f, {0.85f, 0.1f, 0.08f, 1});
    Spawn("cone", {-2.6f, 0, 6});
    engine::GameObject* signal = world->CreateObject("Signal");
    signal->transform().SetPosition({3.2f, 0, 13});
    signal->AddComponent<engine::MeshRenderer>()->mesh = "traffic_light";
    engine::GameObject* green = world->CreateObject("Green");
    green->transform().SetParent(&signal->transform(), false);
    green->transform().SetLocalPosition(engine::PropMeshes::TrafficLightLampPosition(2));
    auto* lamp = green->AddComponent<engine::MeshRenderer>();
    lamp->mesh = "lamp";
    lamp->color = {0.05f, 0.3f, 0.1f, 1};
    lamp->emissionColor = {0.1f, 1.0f, 0.4f, 1};
    engine::Camera* cam = SpawnCamera({0, 2.0f, 0}, {8, 0, 0});

    const engine::Image img = RenderFrames(2);
    ASSERT_FALSE(img.empty());
    EXPECT_EQ(img.width(), rendertest::kWidth);
    EXPECT_GT(rendertest::BrightnessVariance(img), 150.0);

    // The back of the car (paint between bumper and tail-lamp line).
    EXPECT_GT(Share(img, PixelOf(*cam, {0, 0.6f, 8 - 1.9f}), 3, Reddish), 0.8);
    // Nowhere near the car is red: the paint is where the car is, not smeared over the frame.
    EXPECT_LT(Share(img, PixelOf(*cam, {-3.5f, 0.6f, 8 - 1.9f}), 3, Reddish), 0.1);
    // The green lamp glows.
    EXPECT_GT(Share(img,
                    PixelOf(*cam, signal->transform().TransformPoint(
                                      engine::PropMeshes::TrafficLightLampPosition(2))),
                    1, BrightGreen),
              0.5);
    // Sky above, road below.
    const auto sky = img.At(rendertest::kWidth / 2, 2);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(sky.b, 150);
    const glm::ivec2 asphalt = PixelOf(*cam, {1.0f, 0.02f, 4.0f});
    const auto road = img.At(asphalt.x, asphalt.y);
    EXPECT_NEAR(road.r, road.b, 25);
    EXPECT_LT(road.g, 160);
    EXPECT_GT(renderer->stats().drawCalls, 4);
}

// The engine's axes reach the screen unchanged: with an identity camera, +X is to the right,
// +Y up, and only what is in front (+Z) is seen.
TEST_F(SceneRenderTest, IdentityCameraLooksAlongPlusZWithPlusXToTheRight) {
    Spawn("box", {2, 0, 8}, 0.0f, {1, 0, 0, 1});   // right
    Spawn("box", {-2, 0, 8}, 0.0f, {0, 0, 1, 1});  // left
    Spawn("box", {0, 2, 8}, 0.0f, {0, 1, 0, 1});   // above
    Spawn("box", {0, 0, -8}, 0.0f, {1, 1, 0, 1});  // behind
    engine::Camera* cam = SpawnCamera({0, 0, 0}, {0, 0, 0});
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    cam->backgroundColor = {0, 0, 0, 1};

    const engine::Image img = RenderFrames(1);
    const int cx = rendertest::kWidth / 2, cy = rendertest::kHeight / 2;
    auto strongest = [&](int x, int y) {
        const auto p = img.At(x, y);
        return p.r > 40 && p.r > p.g + 20 && p.r > p.b + 20   ? 'r'
               : p.b > 40 && p.b > p.r + 20 && p.b > p.g + 20 ? 'b'
               : p.g > 40 && p.g > p.r + 20 && p.g > p.b + 20 ? 'g'
                                                              : '-';
    };
    const glm::ivec2 right = PixelOf(*cam, {2, 0, 7.5f}), left = PixelOf(*cam, {-2, 0, 7.5f}),
                     up = PixelOf(*cam, {0, 2, 7.5f});
    EXPECT_GT(right.x, cx);
    EXPECT_LT(left.x, cx);
    EXPECT_LT(up.y, cy);  // image rows count down
    EXPECT_EQ(strongest(right.x, right.y), 'r');
    EXPECT_EQ(strongest(left.x, left.y), 'b');
    EXPECT_EQ(strongest(up.x, up.y), 'g');
    // The yellow box behind the camera is not drawn anywhere.
    int yellow = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const auto p = img.At(x, y);
            if (p.r > 60 && p.g > 60 && p.b < 30) ++yellow;
        }
    EXPECT_EQ(yellow, 0);
}

// Back faces are culled and fronts face outwards: from inside a closed box nothing of it is
// drawn, from outside it is.
TEST_F(SceneRenderTest, ClosedMeshesShowTheirOutsideOnly) {
    auto* box = Spawn("box", {0, 0, 0}, 0.0f, {1, 0, 0, 1});
    box->size = {4, 4, 4};
    engine::Camera* cam = SpawnCamera({0, 0, 0}, {0, 0, 0});
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    cam->backgroundColor = {0, 0, 0, 1};
    engine::Image inside = RenderFrames(1);
    EXPECT_EQ(inside.At(rendertest::kWidth / 2, rendertest::kHeight / 2), glm::u8vec4(0, 0, 0, 255));

    cam->transform().SetPosition({0, 0, -8});
    engine::Image outside = RenderFrames(1);
    EXPECT_TRUE(Reddish(outside.At(rendertest::kWidth / 2, rendertest::kHeight / 2)));
}

TEST_F(SceneRenderTest, ViewportRectDrawsIntoItsPartOfTheScreenOnly) {
    Spawn("box", {0, 0, 3}, 0.0f, {1, 1, 1, 1})->size = {20, 20, 1};
    engine::Camera* left = SpawnCamera({0, 0, 0}, {0, 0, 0});
    left->rect = {0, 0, 0.5f, 1};
    left->clearFlags = engine::CameraClearFlags::SolidColor;
    left->backgroundColor = {0, 0, 0, 1};
    engine::Camera* right = SpawnCamera({0, 0, 0}, {0, 180, 0});  // looks away from the box
    right->rect = {0.5f, 0, 0.5f, 1};
    right->depth = 1;
    right->clearFlags = engine::CameraClearFlags::SolidColor;
    right->backgroundColor = {0, 0, 1, 1};
    const engine::Image img = RenderFrames(1);
    const auto l = img.At(rendertest::kWidth / 4, rendertest::kHeight / 2);
    const auto r = img.At(rendertest::kWidth * 3 / 4, rendertest::kHeight / 2);
    EXPECT_GT(l.r, 100);  // the lit white box
    EXPECT_EQ(r, glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(left->pixelWidth(), rendertest::kWidth / 2);
    EXPECT_FLOAT_EQ(left->aspect(), (rendertest::kWidth / 2.0f) / rendertest::kHeight);
}

// With no camera in the scene the window still shows the sky colour, not stale pixels.
TEST_F(SceneRenderTest, NoCameraClearsToTheSky) {
    const engine::Image img = RenderFrames(1);
    const auto p = img.At(5, 5);
    EXPECT_GT(p.b, 200);
    EXPECT_GT(p.b, p.r);
}

}  // namespace
