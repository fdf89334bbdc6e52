// The speed read-out: the rounded speed in the settings' unit, hidden in the first-person view,
// while paused and after the level has finished.
#include <gtest/gtest.h>

#include <string>

#include "camera/CameraController.h"
#include "dashboard/SpeedUIUpdater.h"
#include "tests/dashboard/DashboardFixture.h"

namespace dashboard_test {
namespace {

// The base class makes the car in its constructor, so telemetry exists before SetUp builds the
// dashboard that reads it.
class SpeedReadout : public DashboardWorld {
protected:
    void SetUp() override {
        // "readout" is both the object that is hidden and the one holding the text. Preset order
        // matters to the cases: SetCamera(0) is the chase view and SetCamera(1) the first-person
        // view.
        Build(Json::parse(R"([
            {"id": "services", "components": [{"type": "GlobalTrafficRuleEventHandler"}, {"type": "GameEvent"}]},
            {"id": "rig", "name": "CameraRig", "components": [{"type": "CameraController", "CameraPresets": [
                {"PresetName": "Chase"},
                {"PresetName": "FirstPerson", "IsFirstPerson": true, "isThisFirstPersonCamera": true}]}]},
            {"id": "dash", "name": "Dashboard", "components": [
                {"type": "SpeedUIUpdater", "speedObj": "readout", "speedTxt": "readout"}],
             "children": [{"id": "readout", "name": "Speed", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}
        ])"));
        camera = world.FindObjectOfType<CameraController>();
        readout = world.Find("Speed");
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(readout, nullptr);
        text = readout->GetComponent<engine::ui::Text>();
        Frame();
    }
    // Pausing goes through a static call that FreshStatics does not undo, so a case that stops
    // while paused would otherwise leave the next one paused.
    void TearDown() override { GameManager::Pause(false); }

    CameraController* camera = nullptr;
    engine::GameObject* readout = nullptr;
    engine::ui::Text* text = nullptr;
};

TEST_F(SpeedReadout, ShowsTheRoundedSpeedInTheSettingsUnit) {
    struct Case {
        float perHour;  // the speed the vehicle reads, in `unit` per hour
        EnumMeasurementSystem unit;
        const char* shown;
    };
    // Factors from metres per second, the unit of the fake vehicle's speed, to kilometres and
    // miles per hour.
    const float kmh = 3.6f, mph = 2.2369363f;
    // Exact halves go to the even neighbour: 0.5 gives 0, 2.5 gives 2, 3.5 gives 4 and 5.5 gives
    // 6. Rounding halves up would fail the 0.5 and 2.5 cases.
    for (Case c : {Case{0.5f, EnumMeasurementSystem::KM, "0 Km/h"}, Case{2.5f, EnumMeasurementSystem::KM, "2 Km/h"},
                   Case{3.5f, EnumMeasurementSystem::KM, "4 Km/h"}, Case{11.5f, EnumMeasurementSystem::KM, "12 Km/h"},
                   Case{-2.5f, EnumMeasurementSystem::KM, "2 Km/h"},  // reversing: the size of the speed
                   Case{2.5f, EnumMeasurementSystem::Mile, "2 Mph"}, Case{5.5f, EnumMeasurementSystem::Mile, "6 Mph"},
                   Case{0.0f, EnumMeasurementSystem::KM, "0 Km/h"}}) {
        SCOPED_TRACE(c.shown);
        vehicle->unit = c.unit;
        // Dividing by the factor lets each case state the speed as displayed; 2.5 km/h is stored
        // as about 0.69 m/s.
        vehicle->speed = c.perHour / (c.unit == EnumMeasurementSystem::Mile ? mph : kmh);
        Frame();
        EXPECT_EQ(text->text, c.shown);
    }
}

TEST_F(SpeedReadout, IsHiddenInTheFirstPersonViewAlsoAfterAPause) {
    EXPECT_TRUE(readout->activeSelf());
    camera->SetCamera(1);
    // No frame is stepped between a view change or pause and its check, so the read-out must react
    // within the call itself, not at its next update.
    EXPECT_FALSE(readout->activeSelf());
    GameManager::Pause(true);
    EXPECT_FALSE(readout->activeSelf());
    GameManager::Pause(false);
    EXPECT_FALSE(readout->activeSelf()) << "resuming in the first-person view keeps it hidden";

    camera->SetCamera(0);
    EXPECT_TRUE(readout->activeSelf());
    GameManager::Pause(true);
    EXPECT_FALSE(readout->activeSelf());
    GameManager::Pause(false);
    EXPECT_TRUE(readout->activeSelf());
}

TEST_F(SpeedReadout, GoesAtTheLevelEndEitherWayAndComesBackOnAContinue) {
    GlobalTrafficRuleEventHandler::Instance()->OnLevelFailedCall("Speed limit 20 km/h");
    EXPECT_FALSE(readout->activeSelf());
    // Resuming and choosing the chase view would each show the read-out during a running level, so
    // together they try both ways it could wrongly return.
    GameManager::Pause(true);
    GameManager::Pause(false);
    camera->SetCamera(0);
    EXPECT_FALSE(readout->activeSelf()) << "neither a pause nor a view change brings it back";
    // Continuing from the checkpoint ends the finished state, which lets the success ending below
    // start from a visible read-out.
    GameEvent::Instance()->ResetToCheckPoint();
    EXPECT_TRUE(readout->activeSelf());
    GlobalTrafficRuleEventHandler::Instance()->OnLevelSuccessCall();
    EXPECT_FALSE(readout->activeSelf());
}

}  // namespace
}  // namespace dashboard_test
