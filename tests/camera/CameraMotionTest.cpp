// The driving camera in motion: obstacle pull-in, look-around and its hold, the reverse swing,
// the field of view, the speed shake and the car reset.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/camera/CameraFixture.h"

namespace camera_test {
namespace {

using CameraMotion = CameraWorld;

// Yaw of a rotation's forward axis, degrees (0 = +Z, positive toward +X).
float YawOf(const glm::quat& q) {
    const glm::vec3 f = q * glm::vec3(0, 0, 1);
    return glm::degrees(std::atan2(f.x, f.z));
}

TEST(CameraObstacles, AWallBetweenCarAndCameraPullsTheCameraInFrontOfItUntilItGoes) {
    struct Case {
        const char* what;
        bool trigger;
        bool body;
        bool pulled;
    };
    for (Case c : {Case{"a wall", false, false, true}, Case{"a trigger volume", true, false, false},
                   Case{"another vehicle's body", false, true, false}}) {
        SCOPED_TRACE(c.what);
        FreshStatics fresh;
        vehicle_test::DriverInput w;
        CameraController* camera = BuildRig(w);
        ASSERT_NE(camera, nullptr);
        w.Frame(30);  // the car settles on its springs
        engine::Camera* lens = camera->MainCamera.Get();
        const glm::vec3 root = camera->transform().position();
        const glm::vec3 free = lens->transform().position();
        ASSERT_LT(free.z, -6.5f) << "the chase view sits 7 m behind";

        // A slab across the road 4 m behind the car, its near face at z = -3.75.
        engine::GameObject* wall = w.world.CreateObject("Wall");
        wall->transform().SetPosition({0, 2, -4});
        auto* box = wall->AddComponent<engine::BoxCollider>();
        box->SetSize({12, 8, 0.5f});
        box->SetIsTrigger(c.trigger);
        if (c.body) wall->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        w.Frame(2);
        const glm::vec3 at = lens->transform().position();
        if (c.pulled) {
            EXPECT_GT(at.z, -3.75f) << "in front of the wall, on the car's side";
            // On the line from the car to where the view wants the camera, the gap kept.
            const glm::vec3 dir = glm::normalize(free - root);
            EXPECT_NEAR(glm::length(glm::cross(at - root, dir)), 0.0f, 0.02f);
            EXPECT_NEAR(at.z, -3.75f + 0.3f * std::abs(dir.z), 0.02f);
        } else {
            EXPECT_NEAR(glm::distance(at, free), 0.0f, 0.02f) << "not an obstacle";
        }

        // The wall goes: the camera returns to the view's place.
        engine::Destroy(wall);
        w.Frame(2);
        EXPECT_NEAR(glm::distance(lens->transform().position(), free), 0.0f, 0.02f);
    }
}

TEST_F(CameraMotion, LookAroundFollowsTheDragIsHeldWhileStandingAndReturnsWhenDriving) {
    Build();
    // The mouse moves 50 px right and 200 px up-screen per frame for three frames; the look delta
    // is a fifth of that.
    for (int i = 0; i < 3; ++i) {
        d.mouse->Move({50.0f, 200.0f});
        Frame();
    }
    EXPECT_NEAR(cam->TargetYaw(), 30.0f, 1e-3f);
    EXPECT_TRUE(cam->TargetPitch() == -15.0f || cam->TargetPitch() == 40.0f) << "clamped to a limit";
    const float pitch = cam->TargetPitch();
    Frame(150);  // let go; standing still for three seconds
    EXPECT_TRUE(cam->IsLookAroundHeld());
    EXPECT_NEAR(cam->TargetYaw(), 30.0f, 1e-3f);
    EXPECT_EQ(cam->TargetPitch(), pitch);
    EXPECT_NEAR(YawOf(YawPivot().localRotation()), 30.0f, 0.5f) << "the pivot has turned there";

    // Driving: the hold runs out after DellayAfterMouseMove (1 s) of moving, then the view returns.
    d.player->SetGear(1);
    d.player->SetAcceleration(1.0f);
    int frames = 0;
    while (cam->IsLookAroundHeld() && frames < 400) {
        Frame();
        ++frames;
    }
    EXPECT_FALSE(cam->IsLookAroundHeld());
    EXPECT_GE(frames, 50) << "a second of driving above 1 m/s at least";
    Frame(5);
    EXPECT_NEAR(cam->TargetYaw(), 0.0f, 1.0f);
    EXPECT_EQ(cam->TargetPitch(), 0.0f);
    Frame(120);
    EXPECT_NEAR(YawOf(YawPivot().localRotation()), 0.0f, 1.5f);
}

TEST_F(CameraMotion, TheGamepadStickLooksAroundToo) {
    Build();
    d.pad->SetAxis(engine::input::GamepadAxis::RightX, 1.0f);
    Frame(5);
    EXPECT_GT(cam->TargetYaw(), 0.0f);
    EXPECT_TRUE(cam->IsLookAroundHeld());
    d.pad->SetAxis(engine::input::GamepadAxis::RightX, 0.0f);
    const float held = (Frame(2), cam->TargetYaw());
    Frame(30);
    EXPECT_EQ(cam->TargetYaw(), held) << "held while standing";
}

TEST_F(CameraMotion, ReversingSwingsTheViewRoundToLookBehind) {
    Build();
    d.player->SetGear(-1);
    d.player->SetAcceleration(1.0f);
    Frame(120);
    ASSERT_LT(d.rig.ctrl->transform().InverseTransformDirection(d.rig.rb->velocity()).z, -0.5f) << "moving backwards";
    EXPECT_EQ(cam->TargetYaw(), 180.0f);
    Frame(60);
    EXPECT_NEAR(std::abs(YawOf(YawPivot().localRotation())), 180.0f, 2.0f);
    // The camera is now ahead of the car (the way it is going), looking back at it.
    const glm::vec3 local = d.rig.car->transform().InverseTransformPoint(CameraPosition());
    EXPECT_GT(local.z, 5.0f);
}

TEST_F(CameraMotion, TheFieldOfViewWidensWithSpeed) {
    Build();
    EXPECT_NEAR(view->fieldOfView, 60.0f, 0.01f) << "standing: the standard field of view";
    FramesAt({0, 0, 50}, 90);
    // 50 m/s without boost: 60 + 0.5 x 30.
    EXPECT_NEAR(d.rig.ctrl->CurrentSpeed, 50.0f, 1.0f);
    EXPECT_NEAR(view->fieldOfView, 75.0f, 0.6f);

    // Standing with the boost held at full throttle: the boost field of view (75).
    d.rig.ctrl->Engine.EnableBoost = true;
    d.rig.ctrl->BoostAmount = 100.0f;
    d.player->SetBoost(true);
    d.player->SetAcceleration(1.0f);
    FramesAt({0, 0, 0}, 90);
    ASSERT_TRUE(d.rig.ctrl->InBoost);
    EXPECT_NEAR(view->fieldOfView, 75.0f, 0.3f);
    d.player->SetBoost(false);
    FramesAt({0, 0, 0}, 90);
    EXPECT_NEAR(view->fieldOfView, 60.0f, 0.3f);
}

TEST_F(CameraMotion, TheSpeedShakeStaysWithinItsRadiusAndDiesAwayWhenSlow) {
    Build();
    FramesAt({0, 0, 5}, 10);
    EXPECT_EQ(cam->ShakeOffset(), glm::vec3(0.0f)) << "below 15 m/s: no shake";

    FramesAt({0, 0, 37.5f}, 120);  // halfway between 15 and 60 m/s: half the radius
    bool moved = false;
    for (int i = 0; i < 30; ++i) {
        FramesAt({0, 0, 37.5f}, 1);
        const glm::vec3 s = cam->ShakeOffset();
        EXPECT_LE(std::abs(s.x), 0.04f + 1e-4f);
        EXPECT_LE(std::abs(s.y), 0.04f + 1e-4f);
        EXPECT_EQ(s.z, 0.0f);
        moved = moved || glm::length(s) > 1e-3f;
    }
    EXPECT_TRUE(moved);
    // The shake is where the camera is (no wall to pull it in).
    Frame();
    const glm::vec3 offset = Holder().localPosition() - glm::vec3(0, 2, -7);
    EXPECT_NEAR(glm::distance(offset, cam->ShakeOffset()), 0.0f, 0.05f);

    FramesAt({0, 0, 0}, 1);
    FramesAt({0, 0, 0}, 10);  // 0.2 s at full rate (1 m/s) covers the largest offset
    EXPECT_EQ(cam->ShakeOffset(), glm::vec3(0.0f));
}

TEST_F(CameraMotion, SpeedingUpPushesTheCameraBackAndBrakingBringsItForward) {
    Build();
    cam->CameraPresets[0].EnableGForceOffset = true;  // 20 per m/s of change per step speeding up, 10 braking
    for (int i = 1; i <= 50; ++i) FramesAt({0, 0, 0.2f * static_cast<float>(i)}, 1);  // 10 m/s²
    EXPECT_GT(cam->CarSpeedChange(), 0.05f);
    EXPECT_LT(Holder().localPosition().z, -7.0f - 20.0f * 0.05f);
    for (int i = 49; i >= 0; --i) FramesAt({0, 0, 0.2f * static_cast<float>(i)}, 1);
    EXPECT_LT(cam->CarSpeedChange(), 0.0f);
    EXPECT_GT(Holder().localPosition().z, -7.0f + 10.0f * std::abs(cam->CarSpeedChange()) - 0.05f);
    EXPECT_GT(Holder().localPosition().z, -7.0f);
}

TEST_F(CameraMotion, ACarResetTakesTheCameraAlongAtOnce) {
    Build();
    d.rig.ctrl->ResetVehicle();  // lifts the car 2 m
    EXPECT_NEAR(glm::distance(cam->transform().position(), CarCentre()), 0.0f, 1e-3f);
}

TEST_F(CameraMotion, TheQuickLookViewStaysLevelWhateverTheCarsHeading) {
    Build();
    d.rig.car->transform().SetRotation(glm::angleAxis(glm::radians(70.0f), glm::vec3(0, 1, 0)));
    cam->SetCamera(CameraController::kQuickLookView);
    Frame(200);
    EXPECT_NEAR(glm::dot(cam->transform().rotation(), glm::quat(1, 0, 0, 0)), 1.0f, 1e-3f);
    EXPECT_NEAR(CameraPosition().y - cam->transform().position().y, 25.0f, 0.05f) << "overhead";
}

}  // namespace
}  // namespace camera_test
