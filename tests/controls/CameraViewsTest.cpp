// The layout's camera buttons: the quick look and the reverse view, with the driving camera.
#include <gtest/gtest.h>

#include <vector>

#include "ControlsFixture.h"
#include "camera/CameraController.h"
#include "controls/GearValueGetter.h"
#include "controls/MobileUI.h"
#include "engine/core/Content.h"

namespace controls_test {
namespace {

// A driving camera with the five views the controls rely on (1 third person, 2 first person,
// 3 reverse, 4 quick look), all at one spot: only which view is active matters here.
const char* kRig = R"([{"id": "rig", "name": "CameraRig", "components": [
    {"type": "CameraController", "HorizontalRotation": "yaw", "VerticalRotation": "pitch",
     "CameraParentTransform": "holder", "MainCamera": "cam", "CameraPresets": [
        {"PresetName": "Chase", "MinCameraLocalPosition": "spot", "MaxCameraLocalPosition": "spot"},
        {"PresetName": "ThirdPerson", "MinCameraLocalPosition": "spot", "MaxCameraLocalPosition": "spot"},
        {"PresetName": "Cockpit", "MinCameraLocalPosition": "spot", "MaxCameraLocalPosition": "spot"},
        {"PresetName": "ReverseView", "MinCameraLocalPosition": "spot", "MaxCameraLocalPosition": "spot"},
        {"PresetName": "QuickLook", "MinCameraLocalPosition": "spot", "MaxCameraLocalPosition": "spot"}]}],
  "children": [
    {"id": "yaw", "name": "HorizontalRotation", "children": [{"id": "pitch", "name": "VerticalRotation", "children": [
      {"id": "holder", "name": "CameraParentTransform", "children": [
        {"id": "cam", "name": "MainCamera", "tag": "MainCamera", "components": [{"type": "Camera"}]}]}]}]},
    {"id": "spot", "position": [0, 2, -6]}]}])";

// Adds the camera rig to the driving screen. The car and the rig are in the world before the
// controls are loaded, and each case starts in the third person view.
class CameraViewsTest : public ControlsFixture {
protected:
    void SetUp() override {
        ControlsFixture::SetUp();
        LoadCar();
        engine::LoadContext ctx("camera rig");
        world->BeginBatch();
        const bool built = engine::Content::BuildObjects(engine::Json::parse(kRig), *world, world->activeScene(), ctx);
        // The batch is closed before the result is checked, because a failed ASSERT returns from
        // SetUp at once and would leave it open.
        world->EndBatch();
        ASSERT_TRUE(built) << ctx.errors().front();
        camera = world->FindObjectOfType<CameraController>(true);
        ASSERT_NE(camera, nullptr);
        LoadControls();
        // Sets the starting view explicitly, after the controls are up, so that the cases do not
        // depend on what loading them selected.
        camera->SetCamera(CameraController::kThirdPersonView);
        Step();
    }
    // Presses the button on the mini map as a finger would. The frame stepped here counts towards
    // the two seconds the cases measure.
    void QuickLook() {
        TapOn(Layout()->miniMap->GetComponentInChildren<engine::ui::Button>());
        Step();
    }
    void Gear(int g) {
        TapOn(Layout()->gearSystem->CurrentLever()->SlotOf(g));
        Step();
    }
    // Read from the camera on each call, so it gives the view at that moment.
    int View() const { return camera->ActivePresetIndex; }
    CameraController* camera = nullptr;
};

// At 60 frames a second, the press and 1.9 s make 1 + 114 frames, about 1.92 s, and the view still
// holds. Another 12 frames bring it to about 2.12 s, past the return.
TEST_F(CameraViewsTest, TheQuickLookReturnsToThePreviousViewAfterTwoSeconds) {
    QuickLook();
    EXPECT_EQ(View(), CameraController::kQuickLookView);
    // Halt is set while a timed return is pending and is cleared once the return has happened or a
    // second press has stopped it.
    EXPECT_TRUE(camera->Halt) << "the camera can stop the timed return";
    StepSeconds(1.9f);
    EXPECT_EQ(View(), CameraController::kQuickLookView);
    StepSeconds(0.2f);
    EXPECT_EQ(View(), CameraController::kThirdPersonView);
    EXPECT_FALSE(camera->Halt);
}

// The second press comes about one second in, before the return is due. The three seconds after it
// run well past the original deadline, so a timer that was still alive would change the view.
TEST_F(CameraViewsTest, ASecondPressWithinTwoSecondsKeepsTheQuickLookUntilTheNextPress) {
    QuickLook();
    StepSeconds(1.0f);
    QuickLook();  // stops the timed return
    EXPECT_FALSE(camera->Halt);
    StepSeconds(3.0f);
    EXPECT_EQ(View(), CameraController::kQuickLookView);
    QuickLook();  // from the quick look back to where the player was
    EXPECT_EQ(View(), CameraController::kThirdPersonView);
}

TEST_F(CameraViewsTest, CyclingTheViewsDuringAQuickLookStopsItsTimedReturn) {
    QuickLook();
    camera->SetNextCamera();  // the player's change-view command
    // The view is read back instead of being written as a number, so the case holds whichever
    // preset comes next. Three seconds later it must be the same one.
    const int chosen = View();
    StepSeconds(3.0f);
    EXPECT_EQ(View(), chosen);
}

TEST_F(CameraViewsTest, EngagingReverseSelectsTheReverseViewAndLeavingItTheThirdPersonOne) {
    camera->SetCamera(CameraController::kFirstPersonView);  // the player drives from the seat
    // Starting from first person makes the last check meaningful: leaving reverse selects third
    // person, not the view the player had before. From third person the two could not be told
    // apart.
    Gear(1);
    EXPECT_EQ(View(), CameraController::kFirstPersonView) << "forward gears leave the player's view alone";
    Gear(-1);
    EXPECT_EQ(View(), CameraController::kReverseView);
    EXPECT_TRUE(camera->IsCurrentCamReverse());
    Gear(0);
    EXPECT_EQ(View(), CameraController::kThirdPersonView);
}

TEST_F(CameraViewsTest, TheCommandPanelAnnouncesWhetherTheReverseViewIsActive) {
    auto* ui = controls->GetComponent<MobileUI>();
    std::vector<bool> heard;
    ui->OnCameraChangedToReverse.AddListener([&](bool reverse) { heard.push_back(reverse); });
    camera->SetCamera(CameraController::kReverseView);
    // The test calls this itself after each change of view. The announcement carries whether the
    // view active at that moment is the reverse one.
    ui->OnCameraViewChanged();
    camera->SetCamera(CameraController::kThirdPersonView);
    ui->OnCameraViewChanged();
    // Comparing the whole list also catches an extra announcement, such as one made by SetCamera
    // itself.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace controls_test
