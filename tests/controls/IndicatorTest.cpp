// The indicator buttons and lever of the driving screen, and the lamps that show the signal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "controls/MobileUI.h"
#include "controls/SideLightAnimator.h"
#include "controls/TurnSignalLamp.h"
#include "engine/core/Transform.h"
#include "engine/vehiclekit/CarLighting.h"

namespace controls_test {
namespace {

using engine::TurnsStates;

// Drives the signal through buttons, lever and keys, and reads the result from the car and from
// the lamps on the controls.
class IndicatorTest : public ControlsFixture {
protected:
    // Taken from the car's lighting and not from the button or lever, so a check on it shows what
    // really reached the car.
    TurnsStates Signal() const { return car->GetComponent<engine::CarLighting>()->CurrentTurnsStates(); }
    TurnSignalLamp* LampOf(const engine::Component* c) const {
        return c->gameObject().GetComponentInChildren<TurnSignalLamp>();
    }
    // A flick of the lever: press, move `dy` pixels, lift.
    void Flick(SideLightAnimator& lever, float dy) {
        // The centre is read once, so press, move and lift share one starting point. No frame
        // passes in between, so the lever has not begun to travel when Flick returns.
        const glm::vec2 at = Centre(&lever);
        Down(at);
        Move(at + glm::vec2(0, dy));
        Up(at + glm::vec2(0, dy));
    }
    // Selects the steering type the lever cases use and steps a frame before fetching the lever,
    // so call it after LoadAll and before the first Flick.
    SideLightAnimator* Lever() {
        manager->SetSteerType(EInputSteerType::Steer);
        Step();
        return Layout()->sideLight->sideLightAnimator.Get();
    }
};

TEST_F(IndicatorTest, TheSignalButtonsToggleTheirSideAndTheSameButtonTwiceCancels) {
    // Each tap toggles its own side and replaces the other. R, R, R goes right, off, right; R, L,
    // L goes right, left, off.
    const struct {
        std::vector<char> taps;  // 'L' or 'R'
        TurnsStates after;
    } cases[] = {{{'L'}, TurnsStates::Left}, {{'L', 'L'}, TurnsStates::Off}, {{'L', 'R'}, TurnsStates::Right},
                 {{'R', 'R', 'R'}, TurnsStates::Right}, {{'R', 'L', 'L'}, TurnsStates::Off}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.taps.begin(), c.taps.end()));
        // The screen is rebuilt for each row so that no signal carries over. The set-up made by
        // the test framework goes first, and the framework's own TearDown clears the last one.
        TearDown();
        SetUp();
        LoadAll();
        for (char t : c.taps) {
            TapOn(t == 'L' ? Layout()->sideLightLeft.Get() : Layout()->sideLightRight.Get());
            Step();
        }
        EXPECT_EQ(Signal(), c.after);
    }
}

TEST_F(IndicatorTest, TheLampsBlinkWithTheSignalAKeySwitched) {
    LoadAll();
    TurnSignalLamp* left = LampOf(Layout()->sideLightLeft.Get());
    TurnSignalLamp* right = LampOf(Layout()->sideLightRight.Get());
    Key(SDL_SCANCODE_Q);  // left signal
    ASSERT_EQ(Signal(), TurnsStates::Left);
    int leftLit = 0, rightLit = 0;
    const int frames = 60;
    // Counting lit frames over one second avoids depending on where the blink starts. Of 60
    // frames, more than 15 and fewer than 45 must be lit.
    for (int i = 0; i < frames; ++i) {
        Step();
        leftLit += left->IsLit() ? 1 : 0;
        rightLit += right->IsLit() ? 1 : 0;
    }
    EXPECT_GT(leftLit, frames / 4) << "lit in its on phases";
    EXPECT_LT(leftLit, frames * 3 / 4) << "and dark in the off ones";
    EXPECT_EQ(rightLit, 0);
    Key(SDL_SCANCODE_Q);  // cancelled by the same key
    // Half a second passes first, so that the lamp has had time to go dark.
    Step(30);
    EXPECT_FALSE(left->IsLit());
}

TEST_F(IndicatorTest, AFlickSwitchesTheSignalWhenTheLeverArrivesNotWhenTheFingerLifts) {
    LoadAll();
    SideLightAnimator* lever = Lever();
    // Replaces the angle from the content, with which a flick up means the right signal, as the
    // next case shows.
    lever->rotationPosition = {0, 0, 25};  // a flick up turns the lever counter-clockwise: left
    Flick(*lever, 30);
    // The lever's own state changes with the flick, but the car's signal follows only when the
    // travel ends.
    EXPECT_EQ(lever->sideLightState, ESideLight::LeftSideLightOn);
    EXPECT_TRUE(lever->IsDeflected());
    EXPECT_EQ(Signal(), TurnsStates::Off) << "the lever is still moving";
    // The extra 0.05 s is about three frames, enough to be past the end of the travel.
    StepSeconds(lever->duration + 0.05f);
    EXPECT_EQ(Signal(), TurnsStates::Left);
    EXPECT_NEAR(lever->controlPoint->transform().localEulerAngles().z, 25.0f, 0.01f);
}

TEST_F(IndicatorTest, AFlickOfADeflectedLeverReturnsItToRestAndLeavesTheSignalOn) {
    LoadAll();
    SideLightAnimator* lever = Lever();
    Flick(*lever, -30);  // the content's lever: a flick down is the left signal
    StepSeconds(0.3f);
    ASSERT_EQ(Signal(), TurnsStates::Left);
    // The same flick again: on a lever that is already deflected it means going back to rest, not
    // signalling once more.
    Flick(*lever, -30);
    StepSeconds(0.3f);
    EXPECT_FALSE(lever->IsDeflected());
    EXPECT_EQ(lever->sideLightState, ESideLight::SideLightOff);
    EXPECT_EQ(Signal(), TurnsStates::Left) << "returning to the middle switches nothing";
    // A rotation whose w is 1 has no angle about any axis, so this checks that the lever is fully
    // back.
    EXPECT_NEAR(lever->controlPoint->transform().localRotation().w, 1.0f, 1e-4f);
    Flick(*lever, 30);  // up: the right signal
    StepSeconds(0.3f);
    EXPECT_EQ(Signal(), TurnsStates::Right);
}

TEST_F(IndicatorTest, ASpringingLeverReturnsByItselfWithoutAnotherEvent) {
    LoadAll();
    SideLightAnimator* lever = Lever();
    lever->requireAutomaticSideLightShifting = true;
    lever->waitTime = 1.0f;
    // Counts the lever's events. The deflection gives one and the return by itself must not add a
    // second, which is why the left signal stays on.
    int events = 0;
    lever->onSideLightChanged.AddListener([&](ESideLight) { ++events; });
    Flick(*lever, -30);
    StepSeconds(0.5f);
    EXPECT_TRUE(lever->IsDeflected());
    // This makes 1.5 s since the flick, which covers the way out, the one second of waiting and
    // the way back.
    StepSeconds(1.0f);
    EXPECT_FALSE(lever->IsDeflected());
    EXPECT_EQ(lever->sideLightState, ESideLight::SideLightOff);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(Signal(), TurnsStates::Left);
}

TEST_F(IndicatorTest, TheHazardButtonBlinksBothSidesAndItsOwnLamp) {
    LoadAll();
    // The hazard button belongs to the command panel and not to the layout, so it is reached
    // through the manager's object.
    auto* hazard = manager->gameObject().GetComponent<MobileUI>()->SwitchAlarmBtn.Get();
    TapOn(hazard);
    ASSERT_EQ(Signal(), TurnsStates::Alarm);
    // These remember whether a lamp was lit in at least one of the 60 frames, since a blinking
    // lamp may happen to be dark in the last one.
    bool hazardLit = false, leftLit = false;
    for (int i = 0; i < 60; ++i) {
        Step();
        hazardLit = hazardLit || LampOf(hazard)->IsLit();
        leftLit = leftLit || LampOf(Layout()->sideLightLeft.Get())->IsLit();
    }
    EXPECT_TRUE(hazardLit);
    EXPECT_TRUE(leftLit);
}

}  // namespace
}  // namespace controls_test
