// The first-person view of every vehicle prefab in a real window (offscreen GL): from the seat the
// camera sees the road ahead and the sky through the windscreen, the dashboard across the bottom
// of the view, and none of the body's own panels in front of it.
#include <gtest/gtest.h>

#include <string>

#include "camera/CameraController.h"
#include "camera/FirstPersonCabin.h"
#include "engine/core/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/GlTestWindow.h"

namespace {

class FirstPersonView : public rendertest::RenderFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // Share of the pixels of a box of the picture (fractions, y from the top) that pass `test`.
    template <typename F>
    static double Share(const engine::Image& img, float x0, float y0, float x1, float y1, F test) {
        int n = 0, all = 0;
        for (int y = static_cast<int>(y0 * img.height()); y < static_cast<int>(y1 * img.height()); ++y)
            for (int x = static_cast<int>(x0 * img.width()); x < static_cast<int>(x1 * img.width()); ++x, ++all)
                n += test(img.At(x, y)) ? 1 : 0;
        return all ? static_cast<double>(n) / all : 0.0;
    }
};

TEST_P(FirstPersonView, SeesTheRoadAndTheDashboardAndNoBodyPanel) {
    if (IsSkipped()) return;
    ASSERT_TRUE(engine::Content::Install(*world, ZEN_CONTENT_DIR));
    engine::GameObject* ground = world->CreateObject("Ground");
    ground->transform().SetPosition({0, -1, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({400, 2, 400});
    auto* road = world->CreateObject("Road")->AddComponent<engine::MeshRenderer>();
    road->mesh = "box";
    road->size = {300, 0.02f, 300};
    road->color = {0.35f, 0.35f, 0.37f, 1};
    engine::GameObject* vehicle = engine::Content::Instantiate(GetParam(), {0, 0.05f, 0});
    ASSERT_NE(vehicle, nullptr);
    // A body in a colour nothing else has, to see whether any of it is in the view.
    for (engine::MeshRenderer* r : vehicle->GetComponentsInChildren<engine::MeshRenderer>())
        if (r->gameObject().name() == "Body") r->color = {1, 0, 1, 1};
    engine::Transform* seat = nullptr;
    for (engine::Transform* child : vehicle->transform().children())
        if (child->gameObject().name() == CameraController::kFirstPersonPointName) seat = child;
    ASSERT_NE(seat, nullptr) << "every prefab has a first-person point";
    engine::GameObject* eye = world->CreateObject("Eye");
    eye->SetTag("MainCamera");
    eye->transform().SetParent(seat, false);
    auto* cam = eye->AddComponent<engine::Camera>();
    cam->fieldOfView = 60;
    cam->nearClipPlane = 0.2f;
    loop->Run(2);
    auto* cabin = vehicle->GetComponent<FirstPersonCabin>();
    if (cabin) cabin->SetInside(true);  // what the driving camera's first-person view does
    const engine::Image img = RenderFrames(3);
    ASSERT_FALSE(img.empty());
    const auto body = [](glm::u8vec4 p) { return p.r > 150 && p.b > 150 && p.g < 90; };
    // The bonnet (in the body's colour) shows low ahead, as from a real seat; nothing of the body
    // may be in the upper part of the view.
    EXPECT_LT(Share(img, 0, 0, 1, 0.6f, body), 0.01) << "a body panel is in front of the camera";
    // Ahead through the windscreen: sky above the horizon, road below it, not a dark block.
    const auto bright = [](glm::u8vec4 p) { return p.r + p.g + p.b > 300; };
    EXPECT_GT(Share(img, 0.3f, 0.1f, 0.7f, 0.3f, bright), 0.6) << "the sky is in view";
    if (cabin) {
        ASSERT_NE(cabin->cabin(), nullptr);
        const auto dash = [](glm::u8vec4 p) { return p.r < 60 && p.g < 60 && p.b < 70; };
        EXPECT_GT(Share(img, 0.05f, 0.85f, 0.95f, 1.0f, dash), 0.5) << "the dashboard runs across the bottom";
        cabin->SetInside(false);
        const engine::Image outside = RenderFrames(2);
        EXPECT_GT(Share(outside, 0, 0, 1, 1, body), 0.05) << "outside the first-person view the body is there";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPrefab, FirstPersonView, ::testing::Values("Santro", "Sedan", "SUV", "Motorbike"));

}  // namespace
