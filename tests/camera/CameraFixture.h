#pragma once
// A driving camera on a test car: the driver-input world of the vehicle tests (keyboard, mouse,
// gamepad, a car on a slab, the player's input bound to it) plus a camera rig authored in content
// form, with the five views the game relies on:
//   0 "Chase"        behind and above, obstacle pull-in (offset (0, 2, -7), pitched 10 degrees)
//   1 "ThirdPerson"  closer behind (0, 1.5, -5), obstacle pull-in
//   2 "FirstPerson"  at the car's first-person point
//   3 "ReverseView"  in front looking back (0, 1.8, 5), turned 180 degrees
//   4 "QuickLook"    overhead, world-aligned (no rotation with the car)
// The car is tagged "Player", so the camera finds it on its first frame.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "camera/CameraController.h"
#include "core/GameEvent.h"
#include "core/GameManager.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "tests/vehicle/DriverInputFixture.h"

namespace camera_test {

using engine::Json;

// Resets the process-wide state the camera touches, before the world exists.
struct FreshStatics {
    FreshStatics() {
        engine::PlayerPrefs::Close();  // a fresh in-memory store: no stored view
    }
    ~FreshStatics() { engine::PlayerPrefs::Close(); }
};

inline Json RigJson(const std::string& controllerExtra) {
    // Views as the game authors them (see the top of this file).
    const std::string presets = R"([
        {"PresetName": "Chase", "EnableRotation": true, "CheckObstacles": true,
         "MinCameraLocalPosition": "v0", "MaxCameraLocalPosition": "v0far"},
        {"PresetName": "ThirdPerson", "EnableRotation": true, "CheckObstacles": true,
         "MinCameraLocalPosition": "v1", "MaxCameraLocalPosition": "v1"},
        {"PresetName": "FirstPerson", "IsFirstPerson": true, "isThisFirstPersonCamera": true, "EnableRotation": true,
         "EnableShake": false},
        {"PresetName": "ReverseView", "EnableRotation": true,
         "MinCameraLocalPosition": "v3", "MaxCameraLocalPosition": "v3"},
        {"PresetName": "QuickLook", "MinCameraLocalPosition": "v4", "MaxCameraLocalPosition": "v4"}])";
    const std::string rig = R"([{"id": "rig", "name": "CameraRig", "components": [
        {"type": "CameraController", "HorizontalRotation": "yaw", "VerticalRotation": "pitch",
         "CameraParentTransform": "holder", "MainCamera": "cam", "ObstacleMask": ["Default"],
         "DistanceToObstacle": 0.3, "DellayAfterMouseMove": 1, "autoRotateCamOnReverseGear": true,
         "useSavedCam": true, "CameraPresets": )" +
                              presets + controllerExtra + R"(}],
      "children": [
        {"id": "yaw", "name": "HorizontalRotation", "children": [
          {"id": "pitch", "name": "VerticalRotation", "children": [
            {"id": "holder", "name": "CameraParentTransform", "children": [
              {"id": "cam", "name": "MainCamera", "tag": "MainCamera", "components": [{"type": "Camera"}]}]}]}]},
        {"id": "views", "name": "Views", "children": [
          {"id": "v0", "position": [0, 2, -7], "rotation": [10, 0, 0]},
          {"id": "v0far", "position": [0, 4, -14], "rotation": [10, 0, 0]},
          {"id": "v1", "position": [0, 1.5, -5], "rotation": [8, 0, 0]},
          {"id": "v3", "position": [0, 1.8, 5], "rotation": [10, 180, 0]},
          {"id": "v4", "position": [0, 25, 0], "rotation": [90, 0, 0]}]}]}])";
    return Json::parse(rig);
}

// Builds the rig (plus `extraObjects`, e.g. the level services) in the driver-input world and
// runs the first frame. Returns the camera, or nullptr after a test failure.
// `rigComponents` join the CameraController on the rig's object.
inline CameraController* BuildRig(vehicle_test::DriverInput& d, const std::string& controllerExtra = "",
                                  Json extraObjects = Json::array(), Json rigComponents = Json::array()) {
    d.rig.car->SetTag("Player");
    Json objects = RigJson(controllerExtra);
    for (auto& c : rigComponents) objects[0]["components"].push_back(c);
    for (auto& o : extraObjects) objects.push_back(o);
    engine::LoadContext ctx("camera test");
    d.world.BeginBatch();
    const bool built = engine::Content::BuildObjects(objects, d.world, d.world.activeScene(), ctx);
    d.world.EndBatch();
    EXPECT_TRUE(built) << (ctx.errors().empty() ? "" : ctx.errors().front());
    auto* cam = d.world.FindObjectOfType<CameraController>(true);
    EXPECT_NE(cam, nullptr);
    d.Frame();
    return cam;
}

class CameraWorld : public ::testing::Test {
protected:
    void Build(const std::string& controllerExtra = "", Json extraObjects = Json::array(),
               Json rigComponents = Json::array()) {
        cam = BuildRig(d, controllerExtra, std::move(extraObjects), std::move(rigComponents));
        ASSERT_NE(cam, nullptr);
        view = cam->MainCamera.Get();
        ASSERT_NE(view, nullptr);
    }

    // The car's first-person point (a node named as the camera looks for it).
    engine::Transform* AddSeat(const glm::vec3& local = {-0.35f, 1.2f, -0.1f}) {
        engine::GameObject* seat = d.world.CreateObject(CameraController::kFirstPersonPointName);
        seat->transform().SetParent(&d.rig.car->transform(), false);
        seat->transform().SetLocalPosition(local);
        return &seat->transform();
    }

    void Frame(int n = 1) { d.Frame(n); }
    // Frames with the car's body held at `velocity` (world, m/s) at each physics step.
    void FramesAt(const glm::vec3& velocity, int n) {
        for (int i = 0; i < n; ++i) {
            d.rig.rb->SetVelocity(velocity);
            d.Frame();
        }
    }
    engine::Transform& Holder() { return cam->CameraParentTransform->transform(); }
    engine::Transform& YawPivot() { return cam->HorizontalRotation->transform(); }
    engine::Transform& PitchPivot() { return cam->VerticalRotation->transform(); }
    glm::vec3 CameraPosition() { return view->transform().position(); }
    glm::vec3 CarCentre() { return d.rig.car->transform().TransformPoint({0, 0.8f, 0}); }

    FreshStatics statics;
    vehicle_test::DriverInput d;
    CameraController* cam = nullptr;
    engine::Camera* view = nullptr;
};

}  // namespace camera_test
