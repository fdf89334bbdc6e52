#include <gtest/gtest.h>

#include "GlTestWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PoseInterpolator.h"

namespace {

// Moves one metre along +X every physics step, as a simulated body would.
struct StepMover : engine::Component {
    void FixedUpdate() override { transform().SetPosition(transform().position() + glm::vec3(1, 0, 0)); }
};

class InterpolationRenderTest : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped()) return;
        loop->SetFixedFrameTime(0.0f);
        engine::GameObject* body = world->CreateObject("Body");
        body->AddComponent<StepMover>();
        interp = body->AddComponent<engine::PoseInterpolator>();
        // The mesh sits on a child: the correction of the root carries everything below it.
        engine::GameObject* mesh = world->CreateObject("Mesh");
        mesh->transform().SetParent(&body->transform(), false);
        auto* r = mesh->AddComponent<engine::MeshRenderer>();
        r->mesh = "box";
        r->size = {0.2f, 0.2f, 0.2f};
        r->color = {0, 0, 0, 1};
        r->emissionColor = {0, 1, 0, 1};
        engine::GameObject* camObj = world->CreateObject("Camera");
        camObj->transform().SetPosition({2.5f, 0, -5});
        cam = camObj->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 2;
        cam->clearFlags = engine::CameraClearFlags::SolidColor;
        cam->backgroundColor = {0, 0, 0, 1};
        this->body = body;
    }
    // Steps one frame of `dt` seconds and returns the x (world) at which the box was drawn.
    float DrawnX(float dt) {
        world->Step(dt);
        const engine::Image img = engine::FrameLoop::CaptureScreen(window);
        double sum = 0;
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.At(x, y).g > 128) {
                    sum += x + 0.5;
                    ++n;
                }
        EXPECT_GT(n, 0);
        // Orthographic: 4 m of height over kHeight pixels, centred on the camera.
        const double metresPerPixel = 4.0 / rendertest::kHeight;
        return static_cast<float>(2.5 + (sum / n - rendertest::kWidth / 2.0) * metresPerPixel);
    }
    engine::GameObject* body = nullptr;
    engine::PoseInterpolator* interp = nullptr;
    engine::Camera* cam = nullptr;
};

// The renderer draws moving bodies between their last two physics poses, by the frame's
// leftover fixed time, while the transform itself stays at the latest pose.
TEST_F(InterpolationRenderTest, DrawsBetweenTheLastTwoSteps) {
    DrawnX(0.03f);                            // step 1 (x = 1), first pose: nothing to blend from
    EXPECT_NEAR(DrawnX(0.03f), 2.0f, 0.05f);  // steps 2 and 3, nothing left over: drawn at step 2
    EXPECT_FLOAT_EQ(body->transform().position().x, 3.0f);
    EXPECT_NEAR(DrawnX(0.01f), 2.5f, 0.05f);  // no step, half a step left over
}

TEST_F(InterpolationRenderTest, ATeleportIsDrawnAtOnce) {
    DrawnX(0.03f);
    DrawnX(0.03f);
    body->transform().SetPosition({0.5f, 0, 0});  // moved by a script, outside the physics step
    EXPECT_NEAR(DrawnX(0.01f), 0.5f, 0.05f);
}

TEST_F(InterpolationRenderTest, WithoutAnInterpolatorTheTransformIsDrawn) {
    interp->SetEnabled(false);
    DrawnX(0.03f);
    EXPECT_NEAR(DrawnX(0.03f), 3.0f, 0.05f);
}

// The whole pipeline also runs on an OpenGL ES 3.0 context.
TEST(GlesRenderTest, SceneDrawsInAnEsContext) {
    engine::Window window;
    ZEN_REQUIRE_GL(window, true);
    engine::World world;
    engine::Renderer renderer(window, world);
    ASSERT_TRUE(renderer.ok()) << renderer.error();
    world.AddSystem(&renderer);
    engine::GameObject* box = world.CreateObject("Box");
    box->transform().SetPosition({0, 0, 4});
    auto* r = box->AddComponent<engine::MeshRenderer>();
    r->mesh = "box";
    r->color = {0, 0, 0, 1};
    r->emissionColor = {0, 0, 1, 1};
    world.CreateObject("Camera")->AddComponent<engine::Camera>();
    world.Step(1.0f / 60.0f);
    const engine::Image img = engine::FrameLoop::CaptureScreen(window);
    world.RemoveSystem(&renderer);
    ASSERT_FALSE(img.empty());
    EXPECT_EQ(img.At(rendertest::kWidth / 2, rendertest::kHeight / 2), glm::u8vec4(0, 0, 255, 255));
    EXPECT_GT(img.At(2, 2).b, 150) << "sky around it";
}

}  // namespace
