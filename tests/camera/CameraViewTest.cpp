// The driving camera's views: binding, cycling, the stored choice, the first-person skip, the
// soft move between views, the change-view command and button.
#include <gtest/gtest.h>

#include <vector>

#include "camera/CameraChangeButton.h"
#include "shell/save/SaveKeys.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteRegistry.h"
#include "tests/camera/CameraFixture.h"

namespace camera_test {
namespace {

using CameraViews = CameraWorld;

TEST_F(CameraViews, BindsToThePlayersCarAndFollowsTheCentreOfItsBounds) {
    Build();
    ASSERT_TRUE(cam->IsInitialized());
    EXPECT_EQ(cam->Vehicle(), d.rig.ctrl);
    EXPECT_EQ(cam->BoundUserControl(), d.player) << "the input bound to the same car";
    EXPECT_EQ(cam->ActivePresetIndex, 0);
    const glm::vec3 centre = CarCentre();
    EXPECT_NEAR(glm::distance(cam->TargetPoint(), centre), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(cam->transform().position(), centre), 0.0f, 1e-3f);
    // The chase view: 7 m behind and 2 m above the centre, on the car's small-vehicle offset.
    EXPECT_NEAR(glm::distance(CameraPosition(), centre + glm::vec3(0, 2, -7)), 0.0f, 0.05f);
}

// The rig starts on view 0 of five, so six steps run through 1, 2, 3, 4, wrap to 0 and reach 1
// again. The sixth step shows that cycling goes on normally after the wrap.
TEST_F(CameraViews, CyclingPastTheLastViewWrapsToTheFirstAndStoresEveryChoice) {
    Build();
    AddSeat();  // so that the first-person view is not skipped
    std::vector<int> announced;
    std::vector<bool> firstPerson;
    // Both listeners are added after Build, so the lists hold one entry per step below and nothing
    // from the binding itself.
    GameManager::OnCameraViewChanged().Add([&](int index) { announced.push_back(index); });
    cam->onFirstPersonCamActive.Add([&](bool fp) { firstPerson.push_back(fp); });
    for (int expected : {1, 2, 3, 4, 0, 1}) {
        cam->SetNextCamera();
        EXPECT_EQ(cam->ActivePresetIndex, expected);
        // The default of -1 is no valid view, so a choice that was not stored fails here, even on
        // the step that expects view 0.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::CameraIndex(0), -1), expected);
    }
    EXPECT_EQ(announced, (std::vector<int>{1, 2, 3, 4, 0, 1}));
    // One flag arrives per step, not only when first person is entered or left: true on the second
    // step, which reaches view 2, and false on the other five.
    EXPECT_EQ(firstPerson, (std::vector<bool>{false, true, false, false, false, false}));
    EXPECT_FALSE(cam->IsCurrentCamReverse());
    // The cycle ended on view 1, which is not a reverse view; view 3 is.
    cam->SetCamera(3);
    EXPECT_TRUE(cam->IsCurrentCamReverse());
}

TEST(CameraStoredView, AStoredViewIsWhereTheCameraStartsAndABadOneIsWrappedIntoRange) {
    struct Case {
        int stored;
        int expected;
    };
    // 8 wraps to 3; -1 to 4 (view 2 would be skipped anyway: the test car has no seat).
    for (Case c : {Case{3, 3}, Case{4, 4}, Case{8, 3}, Case{-1, 4}}) {
        SCOPED_TRACE(c.stored);
        FreshStatics statics;
        engine::PlayerPrefs::SetInt(SaveKeys::CameraIndex(0), c.stored);
        vehicle_test::DriverInput d;
        CameraController* cam = BuildRig(d);
        ASSERT_NE(cam, nullptr);
        EXPECT_EQ(cam->ActivePresetIndex, c.expected);
    }
}

// Asking for view 2 without a seat moves on to view 3, and the announcement and the stored value
// must both name the view really taken. The seat is added later, when the camera is already bound,
// so its presence has to be noticed at the time of the SetCamera call.
TEST_F(CameraViews, AFirstPersonViewIsSkippedOnACarWithoutAFirstPersonPoint) {
    Build();
    std::vector<int> announced;
    GameManager::OnCameraViewChanged().Add([&](int index) { announced.push_back(index); });
    cam->SetCamera(CameraController::kFirstPersonView);
    EXPECT_EQ(cam->ActivePresetIndex, CameraController::kReverseView);
    EXPECT_EQ(announced, (std::vector<int>{CameraController::kReverseView})) << "the skipped view is not announced";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::CameraIndex(0), -1), CameraController::kReverseView);

    // With a seat the view is taken, and the camera sits there.
    engine::Transform* seat = AddSeat();
    cam->SetCamera(CameraController::kFirstPersonView);
    EXPECT_EQ(cam->ActivePresetIndex, CameraController::kFirstPersonView);
    // The move between views is eased, so the camera gets 60 frames of 0.02 s, 1.2 s in all, to
    // arrive before its place is compared with the seat.
    Frame(60);
    EXPECT_NEAR(glm::distance(CameraPosition(), seat->position()), 0.0f, 0.02f);
}

TEST_F(CameraViews, ASoftMoveEasesToTheNewOffsetAndEndsOnIt) {
    Build();
    const glm::vec3 start = Holder().localPosition();
    cam->SetCamera(CameraController::kThirdPersonView);
    EXPECT_TRUE(cam->IsSoftMoving());
    EXPECT_NEAR(glm::distance(Holder().localPosition(), start), 0.0f, 1e-4f) << "nothing moves at once";
    // From the chase offset (0, 2, -7) to (0, 1.5, -5) is about 2.06 m; the first frame must cover
    // some of that but not all.
    Frame();
    const float firstStep = glm::distance(Holder().localPosition(), start);
    EXPECT_GT(firstStep, 0.0f);
    EXPECT_LT(firstStep, glm::distance(start, glm::vec3(0, 1.5f, -5))) << "eased, not jumped";
    int frames = 1;
    // The limit of 600 frames, 12 s, turns a move that never ends into a failed check below
    // instead of a hanging test.
    while (cam->IsSoftMoving() && frames < 600) {
        Frame();
        ++frames;
    }
    EXPECT_FALSE(cam->IsSoftMoving());
    EXPECT_NEAR(glm::distance(Holder().localPosition(), glm::vec3(0, 1.5f, -5)), 0.0f, 1e-3f);
    // The obstacle ray reaches 0.3 m beyond the new camera place: about 5.22 + 0.3 = 5.52 m. It
    // has to follow the view, or the ray would keep the length of the old one.
    EXPECT_NEAR(cam->ObstacleRayDistance(), glm::length(glm::vec3(0, 1.5f, -5)) + 0.3f, 1e-3f);
}

TEST_F(CameraViews, TheChangeViewKeyAndTheOnScreenButtonBothCycleTheView) {
    Build();
    d.Tap(SDL_SCANCODE_C);
    EXPECT_EQ(cam->ActivePresetIndex, 1);

    engine::GameObject* g = d.world.CreateObject("CameraButton");
    g->AddComponent<engine::ui::Button>();
    auto* button = g->AddComponent<camera::CameraChangeButton>();
    int commands = 0;
    // Added after the key tap, so the count covers the button press alone.
    d.player->OnChangeViewAction.Add([&] { ++commands; });
    Frame();
    button->Press();
    EXPECT_EQ(cam->ActivePresetIndex, 3) << "view 2 is skipped: the test car has no seat";
    EXPECT_EQ(commands, 1) << "the press is the driver's command, heard by all its listeners";
    EXPECT_NE(engine::ui::SpriteRegistry::Find(camera::CameraChangeButton::kIconSprite), nullptr);

    // Without a driver's input the camera is changed directly.
    engine::Destroy(&d.player->gameObject());
    Frame();
    button->Press();
    EXPECT_EQ(cam->ActivePresetIndex, 4);
}

TEST_F(CameraViews, StartingTheNextViewStopsTheQuickLookRoutine) {
    Build();
    int resumed = 0;
    // The routine reads `resumed` through the lambda's capture, which lives in the lambda object
    // and not in the coroutine frame. The lambda therefore needs a name and must outlive the
    // routine; calling a temporary one would leave the capture dangling at the first resume.
    auto quickLook = [&resumed]() -> engine::Routine {
        while (true) {
            co_await engine::NextFrame();
            ++resumed;
        }
    };
    // The player runs the routine, but the camera holds its handle in Halt, and that is what
    // SetNextCamera stops and clears.
    cam->Halt = d.player->StartCoroutine(quickLook());
    Frame(2);
    const int before = resumed;
    EXPECT_GT(before, 0);
    cam->SetCamera(4);  // a chosen view leaves the quick-look routine running
    Frame();
    EXPECT_GT(resumed, before);
    cam->SetNextCamera();
    EXPECT_FALSE(cam->Halt);
    const int stopped = resumed;
    Frame(3);
    EXPECT_EQ(resumed, stopped);
}

TEST(CameraWithoutCamera, ASceneWithoutAMainCameraGetsOneInTheRig) {
    FreshStatics statics;
    vehicle_test::DriverInput d;
    d.rig.car->SetTag("Player");
    d.world.BeginBatch();
    // The rig object gets only the controller and two presets, so the pivots and the camera
    // checked below have to be made by the controller.
    auto* cam = d.world.CreateObject("Rig")->AddComponent<CameraController>();
    cam->CameraPresets.resize(2);
    d.world.EndBatch();
    d.Frame();
    ASSERT_TRUE(cam->IsInitialized());
    ASSERT_NE(cam->MainCamera.Get(), nullptr);
    EXPECT_TRUE(cam->MainCamera->CompareTag("MainCamera"));
    EXPECT_TRUE(cam->MainCamera->transform().IsChildOf(cam->CameraParentTransform->transform()))
        << "the pivots are made too";
    // Changed after binding, so that the 60 seen after Uninitialize must have been put back and is
    // not just a value nobody touched.
    cam->MainCamera->fieldOfView = 90.0f;
    cam->Uninitialize();
    EXPECT_FLOAT_EQ(cam->MainCamera->fieldOfView, 60.0f) << "unbinding restores the field of view it found";
}

}  // namespace
}  // namespace camera_test
