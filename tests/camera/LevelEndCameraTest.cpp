// The level-end cameras (orbit on failure, finish camera on success, the driving camera switched
// off and back), the look-at component and the speed-dependent third-person distance.
#include <gtest/gtest.h>

#include <cmath>

#include "camera/CameraControllerDisable.h"
#include "camera/GameEndCameraRotation.h"
#include "camera/LevelEndCameraAnchor.h"
#include "camera/LookAtTransform.h"
#include "camera/ThirdPersonCameraDistanceChange.h"
#include "core/GameEvent.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "rules/PlayerGameManager.h"
#include "tests/camera/CameraFixture.h"

namespace camera_test {
namespace {

// The level services and the level-end cameras as the game scene has them: both cameras are
// authored under the anchor, as if the car stood at its origin facing +Z.
Json LevelEndObjects() {
    // The id "rig" is not declared in this list, so the scene it is added to must supply it. Both
    // look-at components target the anchor, not the car: once the anchor has moved to the car, the
    // cameras under it move along and still aim at the right place. The orbit camera hangs under
    // its own pivot, 8 m behind and 3 m up, so turning the pivot carries it round at a constant
    // distance. Both camera branches start inactive and have depth 1.
    return Json::parse(R"([
        {"id": "services", "name": "LevelServices", "components": [
            {"type": "GlobalTrafficRuleEventHandler"}, {"type": "GameEvent"}]},
        {"id": "overlay", "name": "FirstPersonOverlay"},
        {"id": "levelEnd", "name": "LevelEndCameras", "components": [
            {"type": "LevelEndCameraAnchor", "cameraController": "rig"},
            {"type": "GameEndCameraRotation", "target": "orbit", "camera": "orbitCam"},
            {"type": "GameFinishCameraToggle", "gameFinishCamera": "finishCam"},
            {"type": "CameraControllerDisable", "cameraController": "rig", "UIFirstPerson": "overlay"}],
         "children": [
            {"id": "orbit", "name": "Orbit", "active": false, "children": [
                {"id": "orbitCam", "name": "OrbitCamera", "position": [0, 3, -8],
                 "components": [{"type": "Camera", "depth": 1},
                                {"type": "LookAtTransform", "TargetTransform": "levelEnd",
                                 "LocalPositionOffset": [0, 0.8, 0]}]}]},
            {"id": "finishCam", "name": "FinishCamera", "active": false, "position": [5, 2, 6],
             "components": [{"type": "Camera", "depth": 1},
                            {"type": "LookAtTransform", "TargetTransform": "levelEnd"}]}]}])");
}

class LevelEndCameras : public CameraWorld {
protected:
    void SetUp() override {
        // Everything below is looked up in the built scene, so Build must come first. The two
        // service instances are asserted because the tests call through them directly.
        Build("", LevelEndObjects());
        outcome = GlobalTrafficRuleEventHandler::Instance();
        events = GameEvent::Instance();
        ASSERT_NE(outcome, nullptr);
        ASSERT_NE(events, nullptr);
        anchor = d.world.FindObjectOfType<camera::LevelEndCameraAnchor>();
        ASSERT_NE(anchor, nullptr);
        orbit = &anchor->transform().Find("Orbit")->gameObject();  // inactive: not found by name search
        orbitCam = &orbit->transform().GetChild(0)->gameObject();
        finish = &anchor->transform().Find("FinishCamera")->gameObject();
        overlay = d.world.Find("FirstPersonOverlay");
    }
    void TearDown() override {
        // The pause is set through a static call and belongs to no single world, so it is lifted
        // here even when a test stops early; otherwise the next test could start paused.
        GameManager::Pause(false);
    }
    // Angle of the orbit camera round the anchor, degrees.
    float OrbitAngle() {
        // Measured in world axes, 0 at +Z and positive toward +X, within -180 to 180. A turn
        // across the rear jumps by 360 degrees, so differences between two angles must be
        // unwrapped by the caller.
        const glm::vec3 rel = orbitCam->transform().position() - anchor->transform().position();
        return glm::degrees(std::atan2(rel.x, rel.z));
    }

    GlobalTrafficRuleEventHandler* outcome = nullptr;
    GameEvent* events = nullptr;
    engine::GameObject* orbit = nullptr;
    engine::GameObject* orbitCam = nullptr;
    engine::GameObject* finish = nullptr;
    engine::GameObject* overlay = nullptr;
    camera::LevelEndCameraAnchor* anchor = nullptr;
};

TEST_F(LevelEndCameras, OnFailureTheDrivingCameraGoesAndTheOrbitCircles20DegreesASecondEvenPaused) {
    // The car is moved and turned away from the pose the cameras were authored for, so an anchor
    // that stayed at the origin would fail the distance check.
    d.rig.car->transform().SetPositionAndRotation({30, 0.05f, 12}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    Frame(2);
    outcome->OnLevelFailedCall("Speed limit 20 km/h");
    // No frame has run since the call, so the switch from the driving camera to the orbit has to
    // happen inside the failure call itself.
    EXPECT_FALSE(cam->gameObject().activeSelf());
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(orbit->activeSelf());
    // The orbit centre is at the car, and the camera looks at it.
    EXPECT_NEAR(glm::distance(anchor->transform().position(), d.rig.car->transform().position()), 0.0f, 1e-3f);
    Frame();
    const float radius = glm::distance(orbitCam->transform().position(), anchor->transform().position());
    const glm::vec3 toCar = glm::normalize(anchor->transform().position() - orbitCam->transform().position());
    // The limit of 0.95 allows about 18 degrees of error. It is looser than for the finish camera
    // because this look-at has a position offset of 0.8 m, so the lens need not point exactly at
    // the anchor.
    EXPECT_GT(glm::dot(orbitCam->transform().forward(), toCar), 0.95f);

    GameManager::Pause(true);  // the result panel pauses the game
    const float before = OrbitAngle();
    // 50 frames of 0.02 s at 20 degrees a second make 20 degrees. With the game paused, the orbit
    // can only get there on unscaled time.
    Frame(50);  // one second of real time
    float turned = OrbitAngle() - before;
    // Brings the difference back across the wrap: from 170 to -170 degrees gives -340, which
    // becomes 20. Only the size of the turn is checked, so the orbit may go either way.
    if (turned < -180.0f) turned += 360.0f;
    if (turned > 180.0f) turned -= 360.0f;
    EXPECT_NEAR(std::abs(turned), 20.0f, 0.1f);
    EXPECT_NEAR(glm::distance(orbitCam->transform().position(), anchor->transform().position()), radius, 1e-3f);
}

TEST_F(LevelEndCameras, AContinueFromTheCheckpointGivesTheDrivingCameraBack) {
    struct Case {
        int view;
        bool overlayShown;
    };
    // Without the seat, the first-person case would be skipped to the reverse view and its overlay
    // check would be about the wrong view.
    AddSeat();
    // Both cases run in one scene, so the second also shows that failing and continuing works
    // again after a first round. The overlay is not simply switched back on: it returns only if
    // the view in use is first person.
    for (Case c : {Case{CameraController::kThirdPersonView, false}, Case{CameraController::kFirstPersonView, true}}) {
        SCOPED_TRACE(c.view);
        cam->SetCamera(c.view);
        outcome->OnLevelFailedCall("Drive between the cones without touching them");
        ASSERT_FALSE(cam->gameObject().activeSelf());
        events->ResetToCheckPoint();
        EXPECT_TRUE(cam->gameObject().activeSelf());
        EXPECT_FALSE(orbit->activeSelf());
        EXPECT_FALSE(d.world.FindObjectOfType<GameEndCameraRotation>()->IsOrbiting());
        EXPECT_FALSE(anchor->IsFollowing());
        EXPECT_EQ(overlay->activeSelf(), c.overlayShown);
        Frame();
    }
}

TEST_F(LevelEndCameras, OnSuccessTheFinishCameraComesOnOverTheDrivingCamera) {
    // The driving camera stays active here, so two cameras draw at once and the greater depth
    // decides which picture ends up on top.
    outcome->OnLevelSuccessCall();
    EXPECT_TRUE(finish->activeSelf());
    EXPECT_TRUE(cam->gameObject().activeSelf()) << "only a failure takes the driving camera away";
    EXPECT_FALSE(orbit->activeSelf());
    Frame();
    const glm::vec3 toCar = glm::normalize(anchor->transform().position() - finish->transform().position());
    // This look-at has no offsets, so the limit can be tight: 0.999 is under 3 degrees.
    EXPECT_GT(glm::dot(finish->transform().forward(), toCar), 0.999f);
    EXPECT_GT(finish->GetComponent<engine::Camera>()->depth, view->depth) << "drawn over the driving view";
}

TEST(LookAtTransform, TurnsTowardTheTargetInItsParentsFrameWithTheOffsets) {
    FreshStatics statics;
    engine::World world;
    engine::GameObject* parent = world.CreateObject("Parent");
    // The parent's quarter turn takes its +Z to world +X. A world rotation written straight into
    // the looker's local rotation would leave it facing +X, and the first check would give 0
    // instead of 1.
    parent->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    engine::GameObject* looker = world.CreateObject("Looker");
    looker->transform().SetParent(&parent->transform(), false);
    engine::GameObject* target = world.CreateObject("Target");
    target->transform().SetPosition({0, 0, 10});
    auto* look = looker->AddComponent<LookAtTransform>();
    look->TargetTransform = target;
    world.Step(0.02f);
    EXPECT_GT(glm::dot(looker->transform().forward(), glm::vec3(0, 0, 1)), 0.9999f);

    // The looker faces +Z after the first step, so 90 degrees more about Y must bring it to +X.
    // The second step is needed for the component to apply the new offset.
    look->RotationOffset = {0, 90, 0};  // then a quarter turn to the right
    world.Step(0.02f);
    EXPECT_GT(glm::dot(looker->transform().forward(), glm::vec3(1, 0, 0)), 0.9999f);
}

class ThirdPersonDistance : public CameraWorld {
protected:
    void SetUp() override {
        // The telemetry the distance reads (km/h).
        auto* telemetry = d.rig.car->AddComponent<Script::TrafficRuleSystem::PlayerGameManager>();
        // The telemetry is on the car and bound to its controller before Build, so it is already
        // there when the distance component is created.
        telemetry->carController.Bind(d.rig.ctrl);
        // The curve is a straight line from (0, 0) to (1, 1), so the expected offset is simply
        // speed / maxSpeed times targetPosition.
        Build("", Json::array(), Json::parse(R"([{"type": "ThirdPersonCameraDistanceChange", "objectToMove": "holder",
            "maxSpeed": 100, "targetPosition": [0, 0.5, -2], "animationCurve": [[0, 0], [1, 1]]}])"));
        distance = d.world.FindObjectOfType<ThirdPersonCameraDistanceChange>();
        ASSERT_NE(distance, nullptr);
    }
    ThirdPersonCameraDistanceChange* distance = nullptr;
};

TEST_F(ThirdPersonDistance, TheCameraMovesOutWithSpeedInTheThirdPersonViewOnly) {
    EXPECT_FALSE(distance->IsApplying()) << "the chase view is not the one named";
    cam->SetCamera(CameraController::kThirdPersonView);
    EXPECT_TRUE(distance->IsApplying());
    // 20 m/s x 3.6 = 72 km/h, or 0.72 of maxSpeed, which gives z = -1.44 and y = 0.36. The 400
    // frames last 8 s; at a rate of 1/s only about e^-8 of the gap is left, far below the
    // tolerances.
    FramesAt({0, 0, 20}, 400);  // 72 km/h, smoothed at a rate of 1/s
    const glm::vec3 local = view->transform().localPosition();
    EXPECT_NEAR(local.z, -2.0f * 0.72f, 0.03f);
    EXPECT_NEAR(local.y, 0.5f * 0.72f, 0.01f);

    cam->SetCamera(CameraController::kReverseView);
    EXPECT_FALSE(distance->IsApplying());
    // Compared exactly and without a frame in between: leaving the view clears the offset at once
    // instead of smoothing it out, so none of it carries over into the reverse view.
    EXPECT_EQ(view->transform().localPosition(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace camera_test
