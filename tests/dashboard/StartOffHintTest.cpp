// The start-off hint (on the ui/DrivingHud prefab): pressing the accelerator in neutral names,
// once per level, the control that puts the lever in D or first gear, for the device that
// pressed it and the gearbox layout in use.
#include <gtest/gtest.h>

#include <string>

#include "DrivingScreenFixture.h"
#include "engine/input/Gamepad.h"

namespace dashboard_test {
namespace {

class StartOffHintTest : public DrivingScreen {
protected:
    void Load(EGearType gearbox) {
        GameSetting::ControlsSave().SetGearType(gearbox);
        LoadHud();
        Step();
        ASSERT_FALSE(Up());
        ASSERT_EQ(car->CurrentGear(), 0);
    }
    bool Up() const { return hint->panel->activeSelf(); }
    std::string Text() const { return hint->label->text; }
    void Hold(SDL_Scancode key, bool down) {
        keyboard->SetKey(key, down);
        Step();
    }
};

TEST_F(StartOffHintTest, TheKeyboardHintShowsOnceAndGoesWhenTheCarLeavesNeutral) {
    Load(EGearType::Automation);
    Hold(SDL_SCANCODE_W, true);
    ASSERT_TRUE(Up());
    EXPECT_EQ(Text(), "The car is in N: press Left Shift to put the lever in D");
    Hold(SDL_SCANCODE_W, false);
    EXPECT_TRUE(Up()) << "it stays until the player acts on it";
    Key(SDL_SCANCODE_LSHIFT);
    ASSERT_EQ(car->CurrentGear(), 1);
    EXPECT_FALSE(Up());
    // Back in neutral and accelerating again: once per level is enough.
    StepSeconds(1.0f);  // the gearbox takes a moment between shifts
    Key(SDL_SCANCODE_LCTRL);
    ASSERT_EQ(car->CurrentGear(), 0);
    Hold(SDL_SCANCODE_W, true);
    Step(3);
    EXPECT_FALSE(Up());
}

TEST_F(StartOffHintTest, TheHintLeavesAfterItsTimeEvenIfIgnored) {
    Load(EGearType::Manual);
    Hold(SDL_SCANCODE_UP, true);
    EXPECT_EQ(Text(), "The car is in N: press Left Shift for first gear");
    StepSeconds(hint->showSeconds + 0.5f);
    EXPECT_FALSE(Up());
    EXPECT_EQ(car->CurrentGear(), 0);
}

TEST_F(StartOffHintTest, TheGamepadAndTheOnScreenPedalGetTheirOwnControlNamed) {
    const struct {
        bool gamepad;
        EGearType gearbox;
        const char* expected;
    } cases[] = {{true, EGearType::Automation, "The car is in N: press RB (right shoulder) to put the lever in D"},
                 {true, EGearType::Manual, "The car is in N: press RB (right shoulder) for first gear"},
                 {false, EGearType::Automation, "The car is in N: move the gear lever to D"},
                 {false, EGearType::Manual, "The car is in N: move the gear lever to 1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        TearDown();
        SetUp();
        Load(c.gearbox);
        if (c.gamepad) {
            auto* pad = input->AddDevice<engine::input::Gamepad>();
            Step();
            pad->SetAxis(engine::input::GamepadAxis::RightTrigger, 1.0f);
        } else {
            player->SetAcceleration(1.0f);  // what the on-screen pedal does
        }
        Step(2);
        EXPECT_TRUE(Up());
        EXPECT_EQ(Text(), c.expected);
    }
}

}  // namespace
}  // namespace dashboard_test
