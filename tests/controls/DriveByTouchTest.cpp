// A drive on the on-screen controls alone: the car is put in gear, driven off, stopped and
// reversed by simulated finger presses on the lever and the pedals.
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "controls/GearValueGetter.h"

namespace controls_test {
namespace {

TEST_F(ControlsFixture, ACarIsDrivenForwardStoppedAndReversedWithTheOnScreenControls) {
    LoadAll();
    StepSeconds(1.0f);  // the engine starts
    MyMobileInputControl* layout = Layout();
    const auto gear = [&](int g) {
        TapOn(layout->gearSystem->CurrentLever()->SlotOf(g));
        Step();
    };
    const auto hold = [&](engine::ui::PressButton* pedal, float seconds) {
        const glm::vec2 at = Centre(pedal);
        Down(at);
        StepSeconds(seconds);
        Up(at);
        Step();
    };
    const float z0 = car->transform().position().z;
    gear(1);
    hold(layout->AccelerationBtn.Get(), 4.0f);
    EXPECT_GT(car->GetCurrentSpeed(), 5.0f) << "accelerating in D";
    EXPECT_GT(car->transform().position().z, z0 + 8.0f) << "forward";

    const glm::vec2 brake = Centre(layout->BrakeReverseBtn.Get());
    Down(brake);
    int frames = 0;
    while (std::abs(car->GetCurrentSpeed()) > 0.2f && frames < 600) {
        Step();
        ++frames;
    }
    Up(brake);
    Step();
    EXPECT_LT(frames, 360) << "stops within 6 s";
    const float stoppedAt = car->transform().position().z;

    gear(-1);
    hold(layout->AccelerationBtn.Get(), 3.0f);
    EXPECT_EQ(car->CurrentGear(), -1);
    EXPECT_GT(car->GetCurrentSpeed(), 1.0f);
    EXPECT_EQ(car->VehicleDirection, -1) << "rolling backwards";
    EXPECT_LT(car->transform().position().z, stoppedAt - 1.0f);
}

}  // namespace
}  // namespace controls_test
