#include <gtest/gtest.h>

#include "GlTestWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"

namespace {

using rendertest::RenderFixture;

class RenderTextureTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped()) return;
        engine::GameObject* box = world->CreateObject("Box");
        box->transform().SetPosition({0, 0, 5});
        auto* r = box->AddComponent<engine::MeshRenderer>();
        r->mesh = "box";
        r->size = {30, 30, 1};
        r->color = {0, 0, 0, 1};
        r->emissionColor = {0, 1, 0, 1};  // unlit-looking pure green

        engine::GameObject* m = world->CreateObject("Mirror");
        mirror = m->AddComponent<engine::Camera>();
        mirror->renderOnDemand = true;
        mirror->clearFlags = engine::CameraClearFlags::SolidColor;
        mirror->backgroundColor = {1, 0, 0, 1};
        mirror->SetTargetTexture(std::make_shared<engine::RenderTexture>(64, 32));
    }
    engine::Camera* mirror = nullptr;
};

// A mirror camera draws when asked, not every frame.
TEST_F(RenderTextureTest, OnDemandCameraDrawsOnlyWhenAsked) {
    loop->Run(3);
    EXPECT_EQ(mirror->renderCount(), 0u);

    ASSERT_TRUE(mirror->Render());
    EXPECT_EQ(mirror->renderCount(), 1u);
    const engine::Image seen = mirror->targetTexture()->ReadPixels();
    ASSERT_EQ(seen.width(), 64);
    ASSERT_EQ(seen.height(), 32);
    EXPECT_EQ(seen.At(32, 16), glm::u8vec4(0, 255, 0, 255));

    loop->Run(3);
    EXPECT_EQ(mirror->renderCount(), 1u);

    // What it drew stays until the next request, even when the scene changes.
    mirror->transform().SetEulerAngles({0, 180, 0});
    loop->Run(1);
    EXPECT_EQ(mirror->targetTexture()->ReadPixels().At(32, 16), glm::u8vec4(0, 255, 0, 255));
    ASSERT_TRUE(mirror->Render());
    EXPECT_EQ(mirror->targetTexture()->ReadPixels().At(32, 16), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(mirror->renderCount(), 2u);
}

// A disabled camera can still be drawn on request (the mirror-refresh routine uses that), and
// an enabled camera with a texture and without on-demand draws every frame.
TEST_F(RenderTextureTest, DisabledCamerasDrawOnRequestAndEnabledOnesEveryFrame) {
    mirror->renderOnDemand = false;
    loop->Run(4);
    EXPECT_EQ(mirror->renderCount(), 4u);
    mirror->SetEnabled(false);
    loop->Run(2);
    EXPECT_EQ(mirror->renderCount(), 4u);
    EXPECT_TRUE(mirror->Render());
    EXPECT_EQ(mirror->renderCount(), 5u);
}

// The texture a camera fills can be shown by a material; the screen camera still draws
// normally around it.
TEST_F(RenderTextureTest, TargetTextureCanBeShownOnASurface) {
    ASSERT_TRUE(mirror->Render());
    engine::GameObject* screenObj = world->CreateObject("Screen");
    screenObj->transform().SetPosition({0, 0, 3});
    screenObj->transform().SetEulerAngles({-90, 0, 0});  // the plane faces the camera
    auto* screen = screenObj->AddComponent<engine::MeshRenderer>();
    screen->mesh = "plane";
    screen->size = {4, 0, 4};
    screen->color = {1, 1, 1, 1};
    screen->material().SetMainTexture(mirror->targetTexture()->colorTexture());
    screen->material().SetColor("_EmissionColor", {0, 0, 0, 1});
    engine::GameObject* camObj = world->CreateObject("Main");
    camObj->transform().SetPosition({0, 0, -2});  // sees the screen (at z 3) before the green wall
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    cam->backgroundColor = {0, 0, 1, 1};
    mirror->transform().SetPosition({0, 0, 10});  // behind the wall: it now sees only its red clear
    ASSERT_TRUE(mirror->Render());
    const engine::Image img = RenderFrames(1);
    const auto p = img.At(rendertest::kWidth / 2, rendertest::kHeight / 2);
    EXPECT_GT(p.r, 120) << "the screen shows the mirror's red";
    EXPECT_LT(p.g, 60);
}

TEST(RenderTextureSizeTest, SidesAreClampedAndResizeKeepsTheTexture) {
    engine::RenderTexture rt(0, 100000);
    EXPECT_EQ(rt.width(), 1);
    EXPECT_EQ(rt.height(), 4096);
    auto color = rt.colorTexture();
    rt.Resize(128, 64);
    EXPECT_EQ(rt.width(), 128);
    EXPECT_EQ(rt.colorTexture(), color);
    EXPECT_EQ(color->width(), 128);
    // Without a context nothing can be bound or read, and nothing crashes.
    EXPECT_FALSE(rt.BindAsTarget());
    EXPECT_TRUE(rt.ReadPixels().empty());
}

}  // namespace
