// The sun's cast shadow and the local lights, as drawn on a GL context.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "GlTestWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"
#include "engine/render/PoseInterpolator.h"
#include "engine/render/RenderSettings.h"

namespace {

using rendertest::RenderFixture;

double Brightness(const engine::Image& img, glm::ivec2 c, int r = 2) {
    double sum = 0;
    int n = 0;
    for (int y = c.y - r; y <= c.y + r; ++y)
        for (int x = c.x - r; x <= c.x + r; ++x) {
            const auto p = img.At(x, y);
            sum += (p.r + p.g + p.b) / 3.0;
            ++n;
        }
    return sum / n;
}

class LightingRenderTest : public RenderFixture {
protected:
    engine::MeshRenderer* Draw(const char* mesh, const glm::vec3& pos, const glm::vec3& size,
                               const glm::vec4& color = glm::vec4(0.8f, 0.8f, 0.8f, 1.0f)) {
        engine::GameObject* g = world->CreateObject(mesh);
        g->transform().SetPosition(pos);
        auto* r = g->AddComponent<engine::MeshRenderer>();
        r->mesh = mesh;
        r->size = size;
        r->color = color;
        return r;
    }
    engine::Camera* Look(const glm::vec3& from, const glm::vec3& at) {
        engine::GameObject* g = world->CreateObject("Camera");
        g->transform().SetPosition(from);
        g->transform().SetRotation(glm::quatLookAtLH(glm::normalize(at - from), glm::vec3(0, 1, 0)));
        camera = g->AddComponent<engine::Camera>();
        return camera;
    }
    glm::ivec2 PixelOf(const glm::vec3& p) const {
        const glm::vec3 s = camera->WorldToScreenPoint(p);
        return {static_cast<int>(s.x), camera->pixelHeight() - 1 - static_cast<int>(s.y)};
    }
    engine::Camera* camera = nullptr;
};

// A block on open ground under a low sun: with shadows on, the ground on the block's far side
// from the sun is darker than the open ground beside it; with them off it is not. On low only
// what moves casts (the block then stands for a car: it has an interpolated pose).
TEST_F(LightingRenderTest, TheSunCastsTheBlocksShadowOnlyWithShadowsOn) {
    engine::GameObject* sunObject = world->CreateObject("Sun");
    sunObject->transform().SetEulerAngles({40, 0, 0});
    sunObject->AddComponent<engine::DirectionalLight>()->intensity = 1.0f;
    const glm::vec3 sun = sunObject->transform().forward();
    ASSERT_LT(sun.y, -0.3f);
    Draw("plane", {0, 0, 0}, {60, 0, 60});
    engine::MeshRenderer* block = Draw("box", {0, 1, 0}, {2, 2, 2});
    // Where the shadow of the block's top edge centre falls, and a point just inside it.
    const glm::vec3 tip = glm::vec3(0, 2, 0) + sun * (2.0f / -sun.y);
    const glm::vec3 shaded = glm::vec3(0, 0, 0) + (tip - glm::vec3(0, 0, 0)) * 0.7f;
    ASSERT_GT(shaded.z, 1.2f) << "beyond the block's side";
    const glm::vec3 open = shaded + glm::vec3(4, 0, 0);
    Look(shaded + glm::vec3(9, 9, 0), shaded);

    renderer->SetShadowQuality(engine::ShadowQuality::Off);
    engine::Image off = RenderFrames(2);
    const double offShaded = Brightness(off, PixelOf(shaded)), offOpen = Brightness(off, PixelOf(open));
    EXPECT_NEAR(offShaded, offOpen, 6.0) << "no shadow without a shadow map";

    const auto expectShadow = [&](engine::ShadowQuality q, bool cast) {
        renderer->SetShadowQuality(q);
        engine::Image on = RenderFrames(2);
        const double onShaded = Brightness(on, PixelOf(shaded)), onOpen = Brightness(on, PixelOf(open));
        if (cast)
            EXPECT_LT(onShaded, onOpen - 30.0) << engine::ShadowQualityName(q) << ": the shadow is plainly darker";
        else
            EXPECT_NEAR(onShaded, onOpen, 6.0) << engine::ShadowQualityName(q) << ": scenery casts nothing";
        EXPECT_NEAR(onOpen, offOpen, 6.0) << "open ground is lit as before";
    };
    expectShadow(engine::ShadowQuality::High, true);
    EXPECT_GT(renderer->stats().shadowCasters, 0);
    expectShadow(engine::ShadowQuality::Low, false);
    block->gameObject().AddComponent<engine::PoseInterpolator>();
    expectShadow(engine::ShadowQuality::Low, true);
    EXPECT_EQ(renderer->stats().shadowCasters, 1) << "only the moving block";
}

// At night a street lamp lights the ground under it, but only while the scene's lamps are lit;
// its glass glows then too, and by day neither lamp nor glass shows.
TEST_F(LightingRenderTest, ALampLightsTheGroundUnderItOnlyWhileTheLampsAreLit) {
    engine::GameObject* env = world->CreateObject("Environment");
    auto* settings = env->AddComponent<engine::RenderSettings>();
    settings->ambientIntensity = 0.25f;
    settings->fog = false;
    engine::GameObject* moon = world->CreateObject("Moon");
    moon->transform().SetEulerAngles({50, 0, 0});
    moon->AddComponent<engine::DirectionalLight>()->intensity = 0.05f;
    Draw("plane", {0, 0, 0}, {60, 0, 60});
    auto* glass = Draw("box", {-3, 0.5f, 6}, {0.5f, 0.5f, 0.5f}, {0.2f, 0.2f, 0.2f, 1});
    glass->lampEmission = {1.0f, 0.9f, 0.6f, 1.0f};
    engine::GameObject* lamp = world->CreateObject("Lamp");
    lamp->transform().SetPosition({0, 4, 6});
    lamp->transform().SetEulerAngles({90, 0, 0});
    ASSERT_LT(lamp->transform().forward().y, -0.99f) << "the lamp points down";
    auto* light = lamp->AddComponent<engine::PointLight>();
    light->range = 9.0f;
    light->intensity = 2.0f;
    light->spotAngle = 140.0f;
    light->onlyWhenLampsLit = true;
    Look({0, 6, -6}, {0, 0, 6});

    settings->lampsLit = true;
    engine::Image night = RenderFrames(2);
    const glm::ivec2 under = PixelOf({0, 0, 6}), far = PixelOf({9, 0, 14}), glow = PixelOf({-3, 0.5f, 6});
    EXPECT_GT(renderer->stats().litDraws, 0);
    EXPECT_GT(Brightness(night, under), Brightness(night, far) + 40.0);
    EXPECT_GT(Brightness(night, glow, 1), 150.0) << "the glass glows";

    settings->lampsLit = false;
    engine::Image day = RenderFrames(2);
    EXPECT_EQ(renderer->stats().litDraws, 0);
    EXPECT_NEAR(Brightness(day, under), Brightness(day, far), 12.0) << "an unlit lamp sheds nothing";
    EXPECT_LT(Brightness(day, glow, 1), 90.0) << "the glass is dark";
}

}  // namespace
