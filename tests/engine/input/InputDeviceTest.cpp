// Devices: live state written at any time, frame state latched once per frame, control paths.
#include "tests/engine/input/InputFixture.h"

#include <SDL_gamecontroller.h>

#include "engine/input/Accelerometer.h"

using namespace engine::input;

namespace {

using InputDevices = InputFixture;

// SetKey changes only the live state, and Frame() steps the world by 1/60 s to copy it into what
// the readers see. The level lasts as long as the key is held, while the pressed and released
// edges are each true for one frame only.
TEST_F(InputDevices, KeysReadAsOfTheLastPoll) {
    keyboard->SetKey(SDL_SCANCODE_W, true);
    EXPECT_FALSE(keyboard->IsDown(SDL_SCANCODE_W)) << "not before the frame latches it";
    Frame();
    EXPECT_TRUE(keyboard->IsDown(SDL_SCANCODE_W));
    EXPECT_TRUE(keyboard->WasPressedThisFrame(SDL_SCANCODE_W));
    Frame();
    EXPECT_TRUE(keyboard->IsDown(SDL_SCANCODE_W));
    EXPECT_FALSE(keyboard->WasPressedThisFrame(SDL_SCANCODE_W));
    keyboard->SetKey(SDL_SCANCODE_W, false);
    Frame();
    EXPECT_TRUE(keyboard->WasReleasedThisFrame(SDL_SCANCODE_W));
    EXPECT_FALSE(keyboard->anyKeyDown());
}

// Both writes land before one poll, so the live state is already up again when the frame latches.
// The press has to be remembered apart from the level: the first frame reads down, and the release
// is put off to the second.
TEST_F(InputDevices, AQuickTapBetweenFramesIsSeenForOneFrame) {
    keyboard->SetKey(SDL_SCANCODE_SPACE, true);
    keyboard->SetKey(SDL_SCANCODE_SPACE, false);
    Frame();
    EXPECT_TRUE(keyboard->IsDown(SDL_SCANCODE_SPACE));
    EXPECT_TRUE(keyboard->WasPressedThisFrame(SDL_SCANCODE_SPACE));
    Frame();
    EXPECT_FALSE(keyboard->IsDown(SDL_SCANCODE_SPACE));
    EXPECT_TRUE(keyboard->WasReleasedThisFrame(SDL_SCANCODE_SPACE));

    // The pad and the mouse must remember a short press in the same way as the keyboard.
    pad->SetButton(GamepadButton::South, true);
    pad->SetButton(GamepadButton::South, false);
    mouse->SetButton(MouseButton::Left, true);
    mouse->SetButton(MouseButton::Left, false);
    Frame();
    EXPECT_TRUE(pad->WasPressedThisFrame(GamepadButton::South));
    EXPECT_TRUE(mouse->WasPressedThisFrame(MouseButton::Left));
}

// Moves within a frame add up: (3, -1) + (2, 4) gives a delta of (5, 3), and the position goes
// from (100, 100) to (105, 103). The jump made by SetPosition is not part of the delta.
TEST_F(InputDevices, MouseMotionAndWheelAddUpPerFrameAndReset) {
    mouse->SetPosition({100, 100});
    mouse->Move({3, -1});
    mouse->Move({2, 4});
    mouse->Scroll({0, 1});
    Frame();
    EXPECT_EQ(mouse->delta(), glm::vec2(5, 3));
    EXPECT_EQ(mouse->position(), glm::vec2(105, 103));
    EXPECT_EQ(mouse->scroll(), glm::vec2(0, 1));
    // Delta and scroll belong to one frame and fall back to zero without new events, while the
    // position is kept.
    Frame();
    EXPECT_EQ(mouse->delta(), glm::vec2(0, 0)) << "no motion this frame";
    EXPECT_EQ(mouse->scroll(), glm::vec2(0, 0));
    EXPECT_EQ(mouse->position(), glm::vec2(105, 103));
}

// Triggers are held to 0..1 and stick axes to -1..1, and NaN must never reach a reader. The dead
// zone is checked separately, through leftStick().
TEST_F(InputDevices, GamepadAxesAreClampedAndSticksHaveADeadZone) {
    struct Case {
        GamepadAxis axis;
        float set, expectRaw;
    } cases[] = {{GamepadAxis::LeftTrigger, 0.7f, 0.7f},
                 {GamepadAxis::LeftTrigger, -0.5f, 0.f},
                 {GamepadAxis::RightTrigger, 3.f, 1.f},
                 {GamepadAxis::LeftX, -2.f, -1.f},
                 {GamepadAxis::RightY, NAN, 0.f}};
    // The same pad serves all cases, so earlier values remain. LeftTrigger holds 0.7 when -0.5
    // arrives, so reading 0 shows that the write was clamped and not dropped.
    for (const Case& c : cases) {
        pad->SetAxis(c.axis, c.set);
        Frame();
        EXPECT_FLOAT_EQ(pad->axis(c.axis), c.expectRaw) << c.set;
    }
    // The loop left LeftX at -1, so both axes of the stick are set again before the dead zone is
    // tested.
    pad->SetAxis(GamepadAxis::LeftX, 0.1f);
    pad->SetAxis(GamepadAxis::LeftY, 0.f);
    Frame();
    EXPECT_EQ(pad->leftStick(), glm::vec2(0, 0)) << "inside the dead zone";
    pad->SetAxis(GamepadAxis::LeftX, 0.525f);  // halfway between 0.125 and 0.925
    Frame();
    // The range between the two edges is stretched to 0..1: (0.525 - 0.125) / (0.925 - 0.125) =
    // 0.4 / 0.8 = 0.5. Output therefore rises from zero at the inner edge instead of jumping.
    EXPECT_NEAR(pad->leftStick().x, 0.5f, 1e-5);
    // X goes back to zero so that the stick points straight up and y alone carries the length;
    // 0.95 lies beyond 0.925 and reads as 1.
    pad->SetAxis(GamepadAxis::LeftX, 0.f);
    pad->SetAxis(GamepadAxis::LeftY, 0.95f);
    Frame();
    EXPECT_NEAR(pad->leftStick().y, 1.f, 1e-5) << "past the outer edge reads full";
}

// SDL gives axes as signed 16-bit numbers with stick y growing downward, so y changes sign on the
// way in. Both ends of the uneven range, -32768 and 32767, must come out as exactly full
// deflection.
TEST_F(InputDevices, SdlControllerValuesMapToTheStandardLayout) {
    pad->ApplySdlAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768);  // SDL: stick pushed up
    pad->ApplySdlAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    pad->ApplySdlButton(SDL_CONTROLLER_BUTTON_B, true);
    pad->ApplySdlButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pad->ApplySdlButton(SDL_CONTROLLER_BUTTON_GUIDE, true);  // not in the layout: ignored
    Frame();
    EXPECT_FLOAT_EQ(pad->axis(GamepadAxis::LeftY), 1.f) << "y up";
    EXPECT_FLOAT_EQ(pad->axis(GamepadAxis::RightTrigger), 1.f);
    EXPECT_TRUE(pad->IsDown(GamepadButton::East));
    EXPECT_EQ(pad->dpad(), glm::vec2(-1, 0));
}

// Adding a pad or writing to it makes it current at once, with no frame in between. all() keeps
// connection order whichever pad was used last.
TEST_F(InputDevices, MostRecentlyUsedGamepadIsCurrent) {
    Gamepad* second = input.AddDevice<Gamepad>("Second");
    EXPECT_EQ(Gamepad::current(), second) << "a new pad counts as most recent";
    EXPECT_EQ(Gamepad::all(), (std::vector<Gamepad*>{pad, second})) << "connection order";
    pad->SetButton(GamepadButton::North, true);
    EXPECT_EQ(Gamepad::current(), pad);
    input.RemoveDevice(pad);
    // The fixture's pointer still names the removed device, so it is cleared to keep it from being
    // used again.
    pad = nullptr;
    EXPECT_EQ(Gamepad::all(), std::vector<Gamepad*>{second});
}

// A touch shows one phase per frame: Began, Moved, Stationary, Ended, and then it leaves the list.
TEST_F(InputDevices, TouchesGoThroughTheirPhases) {
    const int id = touch->BeginTouch({10, 20});
    // Zero is the id of a touch that could not begin, and the steps below need a real one.
    ASSERT_NE(id, 0);
    Frame();
    ASSERT_EQ(touch->touches().size(), 1u);
    EXPECT_EQ(touch->touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(touch->touches()[0].delta, glm::vec2(0, 0));
    touch->MoveTouch(id, {15, 18});
    Frame();
    EXPECT_EQ(touch->touches()[0].phase, TouchPhase::Moved);
    // Delta is measured from the previous frame, (15, 18) - (10, 20) = (5, -2), while
    // startPosition stays where the touch began.
    EXPECT_EQ(touch->touches()[0].delta, glm::vec2(5, -2));
    EXPECT_EQ(touch->touches()[0].startPosition, glm::vec2(10, 20));
    Frame();
    EXPECT_EQ(touch->touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(touch->touches()[0].delta, glm::vec2(0, 0));
    EXPECT_EQ(touch->touchesInProgress(), 1);
    touch->EndTouch(id);
    Frame();
    // An ended touch is still listed for one frame so that readers can see it lift, but it no
    // longer counts as in progress.
    ASSERT_EQ(touch->touches().size(), 1u);
    EXPECT_EQ(touch->touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(touch->touchesInProgress(), 0);
    Frame();
    EXPECT_TRUE(touch->touches().empty());
    touch->MoveTouch(id, {0, 0});  // an ended touch: ignored
    touch->EndTouch(12345);        // never existed: ignored
    Frame();
    EXPECT_TRUE(touch->touches().empty());
}

// The touch begins and ends before the first poll. Its end is held back one frame, so code that
// waits for Began does not miss a tap.
TEST_F(InputDevices, AQuickTapShowsBeganThenEnded) {
    const int id = touch->BeginTouch({50, 50});
    touch->EndTouch(id);
    Frame();
    ASSERT_EQ(touch->touches().size(), 1u);
    EXPECT_EQ(touch->touches()[0].phase, TouchPhase::Began);
    Frame();
    ASSERT_EQ(touch->touches().size(), 1u);
    EXPECT_EQ(touch->touches()[0].phase, TouchPhase::Ended);
}

// Touch a is latched a frame before the others, and b begins before c, so b is the oldest one left
// when a has gone.
TEST_F(InputDevices, PrimaryTouchStaysUntilItLiftsThenTheOldestTakesOver) {
    const int a = touch->BeginTouch({1, 1});
    Frame();
    const int b = touch->BeginTouch({2, 2});
    const int c = touch->BeginTouch({3, 3});
    Frame();
    ASSERT_NE(touch->primaryTouch(), nullptr);
    EXPECT_EQ(touch->primaryTouch()->touchId, a);
    touch->EndTouch(a);
    Frame();
    EXPECT_EQ(touch->primaryTouch()->touchId, a) << "still primary in the frame it ends";
    EXPECT_EQ(touch->primaryTouch()->phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(touch->primaryTouch()->touchId, b);
    // Canceling and ending both stop a touch, but they leave different phases. FindTouch still
    // finds b in the frame that reports the cancel.
    touch->CancelTouch(b);
    touch->EndTouch(c);
    Frame();
    for (const Touch& t : touch->touches()) EXPECT_FALSE(t.isInProgress());
    EXPECT_EQ(touch->FindTouch(b)->phase, TouchPhase::Canceled);
}

// The limit applies when BeginTouch is called, before any frame. Touches at the same point still
// count separately, and the one past the limit gets id 0.
TEST_F(InputDevices, AtMostTenTouches) {
    for (int i = 0; i < Touchscreen::kMaxTouches; ++i) EXPECT_NE(touch->BeginTouch({0, 0}), 0);
    EXPECT_EQ(touch->BeginTouch({0, 0}), 0);
    Frame();
    EXPECT_EQ(touch->touchesInProgress(), Touchscreen::kMaxTouches);
}

TEST_F(InputDevices, AccelerometerOnlyWhenThePlatformHasOne) {
    EXPECT_EQ(Accelerometer::current(), nullptr) << "headless: none";
    Accelerometer* acc = input.AddDevice<Accelerometer>();
    acc->SetAcceleration({0, -1, 0});
    // One NaN component rejects the whole reading; y would otherwise have become 0 instead of
    // staying at -1.
    acc->SetAcceleration({NAN, 0, 0});  // ignored
    Frame();
    EXPECT_EQ(acc->acceleration(), glm::vec3(0, -1, 0));
    EXPECT_EQ(Accelerometer::current(), acc);
}

// Resolve needs only a device kind and a path, so no input system is set up. A part of a control
// can differ in type from the whole: leftStick/x is an Axis, but leftStick/up is a Button. Touch
// slots count from 0, so touch10 is past the last of ten.
TEST(ControlPaths, ResolveToControlsOfTheRightType) {
    struct Case {
        DeviceKind kind;
        const char* path;
        bool ok;
        ControlType type;
    } cases[] = {
        {DeviceKind::Keyboard, "w", true, ControlType::Button},
        {DeviceKind::Keyboard, "W", true, ControlType::Button},
        {DeviceKind::Keyboard, "numpadPlus", true, ControlType::Button},
        {DeviceKind::Keyboard, "alt", true, ControlType::Button},
        {DeviceKind::Keyboard, "f12", true, ControlType::Button},
        {DeviceKind::Keyboard, "f13", false, ControlType::Button},
        {DeviceKind::Keyboard, "w/x", false, ControlType::Button},
        {DeviceKind::Mouse, "delta", true, ControlType::Vector2},
        {DeviceKind::Mouse, "delta/y", true, ControlType::Axis},
        {DeviceKind::Mouse, "delta/z", false, ControlType::Axis},
        {DeviceKind::Mouse, "leftButton", true, ControlType::Button},
        {DeviceKind::Gamepad, "leftStick/x", true, ControlType::Axis},
        {DeviceKind::Gamepad, "leftStick/up", true, ControlType::Button},
        {DeviceKind::Gamepad, "rightTrigger", true, ControlType::Button},
        {DeviceKind::Gamepad, "dpad/left", true, ControlType::Button},
        {DeviceKind::Gamepad, "buttonSouth/x", false, ControlType::Button},
        {DeviceKind::Gamepad, "leftStik", false, ControlType::Button},
        {DeviceKind::Touchscreen, "primaryTouch/position", true, ControlType::Vector2},
        {DeviceKind::Touchscreen, "delta", true, ControlType::Vector2},
        {DeviceKind::Touchscreen, "touch3/delta/x", true, ControlType::Axis},
        {DeviceKind::Touchscreen, "touch10/delta", false, ControlType::Vector2},
        {DeviceKind::Touchscreen, "primaryTouch", false, ControlType::Vector2},
        {DeviceKind::Accelerometer, "acceleration/z", true, ControlType::Axis},
        {DeviceKind::Accelerometer, "acceleration", true, ControlType::Vector3},
    };
    for (const Case& c : cases) {
        ControlAddress a;
        ControlType t = ControlType::Button;
        EXPECT_EQ(InputDevice::Resolve(c.kind, c.path, a, t), c.ok) << LayoutName(c.kind) << "/" << c.path;
        // The type is compared only for paths that resolve; in the failing rows that column is
        // just a filler.
        if (c.ok) {
            EXPECT_EQ(t, c.type) << c.path;
        }
    }
}

TEST_F(InputDevices, ControlsReadTheFrameState) {
    // Resolves the path for the device's own kind, then reads the control at that address, as two
    // separate steps.
    auto read = [](const InputDevice& d, const char* path) {
        ControlAddress a;
        ControlType t;
        EXPECT_TRUE(InputDevice::Resolve(d.kind(), path, a, t)) << path;
        return d.Read(a);
    };
    pad->SetAxis(GamepadAxis::RightX, -1.f);
    pad->SetButton(GamepadButton::DpadUp, true);
    keyboard->SetKey(SDL_SCANCODE_RALT, true);
    const int id = touch->BeginTouch({40, 30});
    // The touch needs a frame of its own before it moves, because a touch that has just begun
    // reports no delta. The second frame then gives (44, 31) - (40, 30) = (4, 1).
    Frame();
    touch->MoveTouch(id, {44, 31});
    Frame();
    EXPECT_FLOAT_EQ(read(*pad, "rightStick/x").v.x, -1.f);
    // Each stick direction reads only its own half of the axis as a positive amount, so x = -1
    // gives left 1 and right 0.
    EXPECT_FLOAT_EQ(read(*pad, "rightStick/left").v.x, 1.f);
    EXPECT_FLOAT_EQ(read(*pad, "rightStick/right").v.x, 0.f);
    EXPECT_FLOAT_EQ(read(*pad, "dpad/up").v.x, 1.f);
    EXPECT_FLOAT_EQ(read(*keyboard, "alt").v.x, 1.f) << "either Alt";
    EXPECT_FLOAT_EQ(read(*keyboard, "leftAlt").v.x, 0.f);
    EXPECT_FLOAT_EQ(read(*keyboard, "anyKey").v.x, 1.f);
    // Two-part values come back in a three-part vector with z at 0.
    EXPECT_EQ(read(*touch, "delta").v, glm::vec3(4, 1, 0));
    EXPECT_EQ(read(*touch, "touch0/position").v, glm::vec3(44, 31, 0));
    EXPECT_FLOAT_EQ(read(*touch, "primaryTouch/press").v.x, 1.f);
    // A slot without a touch reads as 0 and is not an error, so such a path can be read at any
    // time.
    EXPECT_FLOAT_EQ(read(*touch, "touch1/press").v.x, 0.f) << "no second touch";
}

}  // namespace
