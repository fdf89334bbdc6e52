#include <gtest/gtest.h>

#include "GlTestWindow.h"
#include "engine/core/Content.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDemoScene.h"

namespace {

// The scene a player sees before the game's own scenes exist: busy (not a blank or flat
// frame), the red car in front of the camera, sky at the top, within a sane draw budget.
class DemoSceneRenderTest : public rendertest::RenderFixture {};

TEST_F(DemoSceneRenderTest, DemoCityShowsTheRedCarAheadUnderASky) {
    engine::RenderDemoScene::Register();
    engine::Content::Install(*world, ZEN_CONTENT_DIR);
    ASSERT_TRUE(world->LoadSceneNow(engine::RenderDemoScene::kName));
    const engine::Image img = RenderFrames(2);
    ASSERT_FALSE(img.empty());
    EXPECT_GT(rendertest::BrightnessVariance(img), 300.0);

    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const glm::vec3 tail = engine::RenderDemoScene::HeroCarPosition() + glm::vec3(0, 0.6f, -1.95f);
    const glm::vec3 s = cam->WorldToScreenPoint(tail);
    const glm::vec4 paint = engine::RenderDemoScene::HeroCarColor();
    int red = 0, total = 0;
    for (int y = -2; y <= 2; ++y)
        for (int x = -2; x <= 2; ++x) {
            const auto p =
                img.At(static_cast<int>(s.x) + x, cam->pixelHeight() - 1 - static_cast<int>(s.y) + y);
            ++total;
            if (p.r > 100 && p.r > 2 * p.g && p.r > 2 * p.b) ++red;
        }
    EXPECT_GT(red, total * 3 / 4) << "the paint (" << paint.r << ", " << paint.g << ", " << paint.b
                                  << ") shows at the car";
    const auto sky = img.At(img.width() / 2, 1);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_LT(renderer->stats().drawCalls, 400) << "the demo stays cheap enough for software GL";
    EXPECT_GT(renderer->stats().culled, 0) << "what is behind the camera is not drawn";
}

}  // namespace

namespace {

// At half render scale the 3D view is drawn at half the window's pixels and scaled up: the
// picture is still the whole window with the car where the camera says (the camera's pixels are
// the window's), and the sky above.
class RenderScaleTest : public rendertest::RenderFixture {};

TEST_F(RenderScaleTest, AHalfScaleViewFillsTheWindowAndKeepsScreenMaths) {
    engine::RenderDemoScene::Register();
    engine::Content::Install(*world, ZEN_CONTENT_DIR);
    ASSERT_TRUE(world->LoadSceneNow(engine::RenderDemoScene::kName));
    renderer->SetRenderScale(0.5f);
    EXPECT_EQ(renderer->renderScale(), 0.5f);
    const engine::Image img = RenderFrames(2);
    ASSERT_EQ(img.width(), rendertest::kWidth);
    ASSERT_EQ(img.height(), rendertest::kHeight);
    EXPECT_GT(rendertest::BrightnessVariance(img), 300.0);
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->pixelHeight(), rendertest::kHeight) << "the camera's pixels are the window's";
    const glm::vec3 s = cam->WorldToScreenPoint(engine::RenderDemoScene::HeroCarPosition() + glm::vec3(0, 0.6f, -1.95f));
    const auto p = img.At(static_cast<int>(s.x), cam->pixelHeight() - 1 - static_cast<int>(s.y));
    EXPECT_TRUE(p.r > 100 && p.r > 2 * p.g && p.r > 2 * p.b) << "the car's paint where the camera puts it";
    const auto sky = img.At(img.width() / 2, 1);
    EXPECT_GT(sky.b, sky.r);
    // Out-of-range scales are clamped; 1 draws straight into the window again.
    renderer->SetRenderScale(0.01f);
    EXPECT_EQ(renderer->renderScale(), 0.25f);
    renderer->SetRenderScale(1.0f);
    EXPECT_EQ(renderer->renderScale(), 1.0f);
    EXPECT_FALSE(RenderFrames(1).empty());
}

}  // namespace
