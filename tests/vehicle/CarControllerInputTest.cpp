// The driver's input: what each key and pad control does to the car, steering smoothing,
// camera-rotation tracking, split-screen pairing, shortcuts, and a drive on the test course.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "CourseFixture.h"
#include "DriverInputFixture.h"
#include "engine/core/Log.h"
#include "engine/input/InputActionAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/vehiclekit/CarLighting.h"
#include "engine/vehiclekit/GameController.h"
#include "engine/vehiclekit/PlayerController.h"

using namespace engine;
using namespace engine::input;
using namespace vehicle_test;

TEST(CarControllerInput, BindingMakesItTheCarsSourceInNeutralAndUnbindingGivesTheCarBack) {
    DriverInput d;
    EXPECT_EQ(d.rig.ctrl->CarControl(), d.player);
    EXPECT_EQ(d.rig.ctrl->CurrentGear(), 0);
    EXPECT_FALSE(d.rig.ctrl->Gearbox.AutomaticGearBox);
    ASSERT_NE(d.player->PlayerInputActions(), nullptr);
    EXPECT_EQ(d.player->PlayerInputActions()->name(), "P1Input");
    EXPECT_TRUE(d.player->IsFirstPlayer);
    EXPECT_TRUE(d.player->PlayerInputActions()->enabled());
    EXPECT_FALSE(d.player->User().valid()) << "outside split screen nothing is paired";

    // W stays held across the unbinding below, so the pedal dropping to 0 comes from Uninitialize
    // and not from a released key.
    d.keyboard->SetKey(SDL_SCANCODE_W, true);
    d.Frame();
    ASSERT_FLOAT_EQ(d.player->Acceleration(), 1.0f);
    // Taken before unbinding, so the table's enabled flag can still be checked afterwards.
    const auto table = d.player->PlayerInputActions();
    d.player->Uninitialize();
    EXPECT_EQ(d.rig.ctrl->CarControl(), nullptr);
    EXPECT_FALSE(table->enabled());
    EXPECT_FLOAT_EQ(d.player->Acceleration(), 0.0f) << "the held pedal is let go with the table";
    EXPECT_FALSE(d.player->gameObject().activeSelf());
    d.keyboard->SetKey(SDL_SCANCODE_W, false);
    // A new press after the unbinding: a handler still attached to the old table would raise the
    // brake here.
    d.keyboard->SetKey(SDL_SCANCODE_S, true);
    d.Frame();
    EXPECT_FLOAT_EQ(d.player->BrakeReverse(), 0.0f) << "no handler is left on the old table";

    // Another source that took over the car keeps it when the player unbinds.
    d.player->Initialize(d.rig.ctrl);
    // The rig's own input replaces the player as the car's source, so Uninitialize may clear the
    // source only while it is still the player.
    d.rig.ctrl->SetCarControl(d.rig.input);
    d.player->Uninitialize();
    EXPECT_EQ(d.rig.ctrl->CarControl(), d.rig.input);
}

TEST(CarControllerInput, PedalsSteeringAndPitchFollowTheirControls) {
    DriverInput d;
    // One control and the value it drives: hold presses it or lets it go, and read fetches the
    // result. The brake and steering cases read BrakeCommand and TargetHorizontal, the raw
    // targets, because BrakeReverse and Horizontal approach them over time and would not be there
    // after one frame.
    struct Case {
        const char* what;
        std::function<void(bool)> hold;
        std::function<float()> read;
        float value;
    };
    CarControllerInput& p = *d.player;
    Gamepad& pad = *d.pad;
    Keyboard& kb = *d.keyboard;
    // The left stick at 0.925 already counts as full deflection, while the triggers come through
    // unchanged, 0.35 as 0.35.
    const Case cases[] = {
        {"W", [&](bool on) { kb.SetKey(SDL_SCANCODE_W, on); }, [&] { return p.Acceleration(); }, 1.0f},
        {"Up", [&](bool on) { kb.SetKey(SDL_SCANCODE_UP, on); }, [&] { return p.Acceleration(); }, 1.0f},
        {"right trigger", [&](bool on) { pad.SetAxis(GamepadAxis::RightTrigger, on ? 0.35f : 0.0f); },
         [&] { return p.Acceleration(); }, 0.35f},
        {"S", [&](bool on) { kb.SetKey(SDL_SCANCODE_S, on); }, [&] { return p.BrakeCommand(); }, 1.0f},
        {"left trigger", [&](bool on) { pad.SetAxis(GamepadAxis::LeftTrigger, on ? 0.8f : 0.0f); },
         [&] { return p.BrakeCommand(); }, 0.8f},
        {"A", [&](bool on) { kb.SetKey(SDL_SCANCODE_A, on); }, [&] { return p.TargetHorizontal(); }, -1.0f},
        {"D", [&](bool on) { kb.SetKey(SDL_SCANCODE_D, on); }, [&] { return p.TargetHorizontal(); }, 1.0f},
        {"Left", [&](bool on) { kb.SetKey(SDL_SCANCODE_LEFT, on); }, [&] { return p.TargetHorizontal(); }, -1.0f},
        {"left stick", [&](bool on) { pad.SetAxis(GamepadAxis::LeftX, on ? 0.925f : 0.0f); },
         [&] { return p.TargetHorizontal(); }, 1.0f},
        {"numpad 8", [&](bool on) { kb.SetKey(SDL_SCANCODE_KP_8, on); }, [&] { return p.Pitch(); }, 1.0f},
        {"numpad 2", [&](bool on) { kb.SetKey(SDL_SCANCODE_KP_2, on); }, [&] { return p.Pitch(); }, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.hold(true);
        d.Frame();
        EXPECT_NEAR(c.read(), c.value, 1e-5f);
        // Several controls drive the same value, so each must be let go before the next case; a
        // control left held could make a dead one look alive.
        c.hold(false);
        d.Frame();
        EXPECT_FLOAT_EQ(c.read(), 0.0f) << "back at rest on release";
    }
}

TEST(CarControllerInput, AcceleratorChangesAreLogged) {
    DriverInput d;
    std::vector<std::string> lines;
    // The capture writes into a local vector by reference, so it has to be cleared before the test
    // ends.
    Log::SetCapture([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    d.pad->SetAxis(GamepadAxis::RightTrigger, 0.5f);
    d.Frame();
    Log::SetCapture(nullptr);
    // The whole line is compared, including how the number is printed: 0.5 without trailing zeros.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "acceleration value is : 0.5"), lines.end());
}

TEST(CarControllerInput, HandBrakeAndBoostAreHeldFromStartedToCanceled) {
    DriverInput d;
    struct Case {
        const char* what;
        std::function<void(bool)> hold;
        std::function<bool()> read;
    };
    CarControllerInput& p = *d.player;
    // Keyboard and pad each get a case for both commands, since either device alone must be enough
    // to hold them.
    const Case cases[] = {
        {"Space", [&](bool on) { d.keyboard->SetKey(SDL_SCANCODE_SPACE, on); }, [&] { return p.HandBrake(); }},
        {"east button", [&](bool on) { d.pad->SetButton(GamepadButton::East, on); }, [&] { return p.HandBrake(); }},
        {"Alt", [&](bool on) { d.keyboard->SetKey(SDL_SCANCODE_RALT, on); }, [&] { return p.Boost(); }},
        {"south button", [&](bool on) { d.pad->SetButton(GamepadButton::South, on); }, [&] { return p.Boost(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A full press raises started and performed in one poll: only started may count.
        c.hold(true);
        d.Frame();
        EXPECT_TRUE(c.read());
        // Five more polls without a change of the control: the state must last until the release
        // and not just for the frame of the press.
        d.Frame(5);
        EXPECT_TRUE(c.read()) << "still held";
        c.hold(false);
        d.Frame();
        EXPECT_FALSE(c.read());
    }
    d.keyboard->SetKey(SDL_SCANCODE_SPACE, true);
    d.Frame(2);
    EXPECT_TRUE(d.rig.ctrl->InHandBrake) << "the car reads it";
}

TEST(CarControllerInput, TurnSignalsToggleThroughTheCarLights) {
    DriverInput d;
    auto* lights = d.rig.car->AddComponent<CarLighting>();
    d.player->Initialize(d.rig.ctrl);  // the lights are found when binding
    struct Step {
        SDL_Scancode key;
        TurnsStates after;
    };
    // The steps build on one another, each starting from the state the row before left. Q twice
    // ends at Off, so the next Q lights the left signal again and E then has something to replace.
    const Step steps[] = {
        {SDL_SCANCODE_Q, TurnsStates::Left},  {SDL_SCANCODE_Q, TurnsStates::Off},   // twice: off
        {SDL_SCANCODE_Q, TurnsStates::Left},  {SDL_SCANCODE_E, TurnsStates::Right},  // right replaces left
        {SDL_SCANCODE_X, TurnsStates::Alarm}, {SDL_SCANCODE_X, TurnsStates::Off},
    };
    for (const Step& s : steps) {
        d.Tap(s.key);
        EXPECT_EQ(lights->CurrentTurnsStates(), s.after) << "after key " << static_cast<int>(s.key);
    }
    d.keyboard->SetKey(SDL_SCANCODE_Q, true);
    // Ten polls with the key down. If each one toggled, the even number would end at Off.
    d.Frame(10);
    EXPECT_EQ(lights->CurrentTurnsStates(), TurnsStates::Left) << "holding the key toggles once";
    d.keyboard->SetKey(SDL_SCANCODE_Q, false);
    // The left signal is still lit, so the pad's button has to replace it, as E does in the table
    // above.
    d.pad->SetButton(GamepadButton::DpadRight, true);
    d.Frame();
    EXPECT_EQ(lights->CurrentTurnsStates(), TurnsStates::Right);
    d.Tap(SDL_SCANCODE_L);
    EXPECT_TRUE(lights->MainLightsIsOn());
    d.Tap(SDL_SCANCODE_L);
    EXPECT_FALSE(lights->MainLightsIsOn());
}

// Follows one gearbox through neutral, first, second and down to reverse. A shift made too soon
// after the last one is dropped, so the test waits 15 frames, 0.3 s, before each further shift
// that is meant to count.
TEST(CarControllerInput, GearKeysShiftOncePerPressAndRespectTheShiftTime) {
    DriverInput d;
    CarController& car = *d.rig.ctrl;
    d.Tap(SDL_SCANCODE_LSHIFT);
    EXPECT_EQ(car.CurrentGear(), 1);
    // The other Shift key also shifts up, and comes so soon after the first that the gear must
    // stay at 1.
    d.Tap(SDL_SCANCODE_RSHIFT);
    EXPECT_EQ(car.CurrentGear(), 1) << "within the up-shift time";
    d.Frame(15);
    d.keyboard->SetKey(SDL_SCANCODE_LSHIFT, true);
    // 30 frames are 0.6 s, well past the shift time, so a key that repeated while held would reach
    // third gear.
    d.Frame(30);
    EXPECT_EQ(car.CurrentGear(), 2) << "a held key shifts once";
    d.keyboard->SetKey(SDL_SCANCODE_LSHIFT, false);
    d.Frame();
    d.Tap(SDL_SCANCODE_LCTRL);
    EXPECT_EQ(car.CurrentGear(), 1);
    d.Frame(15);
    d.pad->SetButton(GamepadButton::LeftShoulder, true);
    d.Frame();
    EXPECT_EQ(car.CurrentGear(), 0);
    d.pad->SetButton(GamepadButton::LeftShoulder, false);
    d.Frame(15);
    // Called directly, as an on-screen control would, and from neutral, so the gear below it is
    // reverse.
    d.player->PrevGear();
    EXPECT_EQ(car.CurrentGear(), -1);
    // The automatic gearbox is switched on first, so that SetGear has something to turn off. The
    // lever also goes straight from -1 to 3 without passing through the gears between.
    car.SetAutomaticControl(true);
    d.player->SetGear(3);
    EXPECT_EQ(car.CurrentGear(), 3);
    EXPECT_FALSE(car.Gearbox.AutomaticGearBox) << "the gear lever turns the automatic gearbox off";
}

// Horizontal follows its target at a fixed rate, ten units per second to start with: 9 frames of
// 0.02 s move it by 1.8, from -1 to 0.8, and the tenth completes the travel to 1.
TEST(CarControllerInput, SteeringJumpFromFullLeftToFullRightTakesATenthPerUnit) {
    DriverInput d;
    d.keyboard->SetKey(SDL_SCANCODE_A, true);
    d.Frame(6);
    ASSERT_FLOAT_EQ(d.player->Horizontal(), -1.0f);
    d.keyboard->SetKey(SDL_SCANCODE_A, false);
    d.keyboard->SetKey(SDL_SCANCODE_D, true);
    d.Frame(9);  // 0.18 s
    EXPECT_NEAR(d.player->Horizontal(), 0.8f, 1e-4f);
    // One frame moves the value by 0.2, so the tolerance lets the car be one update behind the
    // player.
    EXPECT_NEAR(d.rig.ctrl->HorizontalControl, 0.8f, 0.2001f) << "the car sees the smoothed value";
    d.Frame();  // 0.2 s
    EXPECT_FLOAT_EQ(d.player->Horizontal(), 1.0f);
    d.player->HorizontalChangeSpeed = 2.0f;
    // D is still held, but an unchanged key raises nothing new, so the written target stands. At 2
    // units per second, 10 frames take 0.4 off, from 1 to 0.6.
    d.player->SetSteer(0.0f);  // an on-screen source writes the target
    d.Frame(10);
    EXPECT_NEAR(d.player->Horizontal(), 0.6f, 1e-4f);
}

// A brake key (or the on-screen pedal) comes in as a foot on a pedal does: gently, then firmly,
// full after two seconds, so a light brake can be held while the car rolls on; it lets go at once.
TEST(CarControllerInput, TheBrakeComesInOverTwoSecondsAndLetsGoAtOnce) {
    DriverInput d;
    d.keyboard->SetKey(SDL_SCANCODE_S, true);
    d.Frame(51);  // the pedal travels for 1.02 s (the first poll raises the action): about a quarter
    // The value is the square of the pedal's travel, and the travel takes two seconds: 1.02 s is
    // 0.51 of the way, which gives about 0.26.
    EXPECT_NEAR(d.player->BrakeReverse(), 0.51f * 0.51f, 1e-4f);
    // The command is the raw target and jumps to 1 at the press; only BrakeReverse is eased in.
    EXPECT_FLOAT_EQ(d.player->BrakeCommand(), 1.0f);
    d.Frame(100);
    EXPECT_FLOAT_EQ(d.player->BrakeReverse(), 1.0f);
    d.keyboard->SetKey(SDL_SCANCODE_S, false);
    d.Frame();
    EXPECT_FLOAT_EQ(d.player->BrakeReverse(), 0.0f);
    d.player->SetBrakeReverse(0.3f);  // the trigger part way
    // 60 frames are 1.2 s, where the curve alone would give 0.6 squared, or 0.36, so reading 0.3
    // shows that the command caps it.
    d.Frame(60);
    EXPECT_FLOAT_EQ(d.player->BrakeReverse(), 0.3f) << "never past the command";
}

TEST(CarControllerInput, OneShotCommandsReachTheCarAndTheCamera) {
    DriverInput d;
    int views = 0, resets = 0;
    d.player->OnChangeViewAction.Add([&] { ++views; });
    d.rig.ctrl->OnBeforeResetVehicleAction.Add([&] { ++resets; });
    d.Tap(SDL_SCANCODE_C);
    d.pad->SetButton(GamepadButton::RightStickPress, true);
    d.Frame();
    // One call from the C key and one from the right stick: each press counts once.
    EXPECT_EQ(views, 2);
    d.Tap(SDL_SCANCODE_R);
    EXPECT_EQ(resets, 1);
    d.Tap(SDL_SCANCODE_T);  // no trailer near: nothing happens
    EXPECT_EQ(d.rig.ctrl->ConnectedTrailer.Get(), nullptr);

    // Leaving the car goes through the player controller above the input.
    auto& controller = PlayerController::GetOrCreate(d.world);
    d.player->transform().SetParent(&controller.transform(), false);
    // The controller must be in a car before F is pressed, or Vehicle() would be null without the
    // key having done anything.
    controller.EnterInCar(*d.rig.ctrl);
    d.Tap(SDL_SCANCODE_F);
    EXPECT_EQ(controller.Vehicle(), nullptr);
}

TEST(CarControllerInput, LookDeltaKnowsItsDeviceAndTellsTheCameraWhenTheMouseTurnsIt) {
    DriverInput d;
    CarControllerInput& p = *d.player;
    // Scaled by 0.2 this is (0.6, -0.2), whose squared length 0.36 + 0.04 = 0.4 is what gets
    // compared with 0.05.
    d.mouse->Move({3, -1});
    d.Frame();
    EXPECT_EQ(p.ViewDelta, glm::vec2(0.6f, -0.2f)) << "mouse delta scaled by 0.2";
    EXPECT_FALSE(p.ViewDeltaFromGamepad);
    EXPECT_TRUE(p.ManualCameraRotation) << "0.4 > 0.05";
    // The mouse reports motion for one frame, so a poll without a new move brings both the delta
    // and the camera flag back to rest.
    d.Frame();
    EXPECT_EQ(p.ViewDelta, glm::vec2(0.0f));
    EXPECT_FALSE(p.ManualCameraRotation);
    d.mouse->Move({1, 0});  // 0.04 squared: a twitch is not a rotation
    d.Frame();
    EXPECT_FALSE(p.ManualCameraRotation);

    d.pad->SetAxis(GamepadAxis::RightX, 0.925f);
    d.Frame();
    // 0.925 counts as full deflection, 1.0, and the factor 2 makes it 2.0.
    EXPECT_NEAR(p.ViewDelta.x, 2.0f, 1e-5f) << "right stick scaled by 2";
    EXPECT_TRUE(p.ViewDeltaFromGamepad);
    // The stick goes back to rest so that the mouse checks below start from no look input.
    d.pad->SetAxis(GamepadAxis::RightX, 0.0f);
    d.Frame();

    p.RotateCameraWithMousePressed = true;
    // A move of 20 scales to 4, or 16 squared, far above 0.05, so the missing button is the one
    // thing that can hold the rotation back.
    d.mouse->Move({20, 0});
    d.Frame();
    EXPECT_FALSE(p.ManualCameraRotation) << "only while the left button is held";
    // The mouse does not move again: under this option the held button is enough to count as
    // turning the camera.
    d.mouse->SetButton(MouseButton::Left, true);
    d.Frame();
    EXPECT_TRUE(p.ManualCameraRotation);
}

namespace {
// A phone: no keyboard or mouse, a touch screen, and an on-screen pedal in the lower right.
InputSystem::Options Phone() {
    InputSystem::Options o;
    o.keyboardAndMouse = false;
    o.touchscreen = true;
    // Must match the canvas size set in AddPedal, so that touch positions and the pedal's
    // rectangle use the same coordinates.
    o.screenSize = {800, 600};
    return o;
}

void AddPedal(World& world) {
    ui::Canvas::SetScreenSize(800, 600);
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<ui::Canvas>();
    GameObject* pedal = world.CreateObject("Pedal");
    pedal->transform().SetParent(&canvas->transform(), false);
    ui::RectTransform& rect = ui::RectTransform::Of(*pedal);
    // Anchors and pivot all sit in the lower right corner, so the 200 x 200 pedal covers x 600 to
    // 800 and y 0 to 200, with y measured from the bottom. The tests pick their points by this:
    // (750, 50) is on the pedal and (200, 300) is not.
    rect.SetAnchors({1, 0}, {1, 0});
    rect.SetPivot({1, 0});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({200, 200});
    pedal->AddComponent<ui::Image>();
}
}  // namespace

// With a mouse working the on-screen controls: moving over a control, or dragging one that the
// button pressed, does not turn the camera; the same motion over the road does.
TEST(CarControllerInput, TheMouseOnAnOnScreenControlDoesNotTurnTheCamera) {
    DriverInput d;
    ui::Canvas::SetScreenSize(800, 600);
    AddPedal(d.world);
    CarControllerInput& p = *d.player;

    d.mouse->SetPosition({700, 100});  // over the pedal
    d.Frame();
    // Ends at (680, 100), still on the pedal. The delta scales to 4, well above the threshold for
    // turning the camera, so only the control underneath can hold it back.
    d.mouse->Move({-20, 0});
    d.Frame();
    EXPECT_FALSE(p.ManualCameraRotation) << "moving over the pedal";

    d.mouse->SetButton(MouseButton::Left, true);  // press the pedal and drag off it
    d.Frame();
    // The drag ends at x 280, clear of the pedal. What counts is where the button went down, not
    // where the pointer is now.
    d.mouse->Move({-400, 0});
    d.Frame();
    EXPECT_FALSE(p.ManualCameraRotation) << "dragging what the button pressed";
    d.mouse->SetButton(MouseButton::Left, false);
    d.Frame();

    // The same motion of -20 as over the pedal, now with the button up and the pointer off the
    // control, so the place is what makes the difference.
    d.mouse->Move({-20, 0});  // over the road now
    d.Frame();
    EXPECT_TRUE(p.ManualCameraRotation);
}

TEST(CarControllerInput, AFingerOnAnOnScreenControlNeverTurnsTheCamera) {
    DriverInput d(Phone());
    AddPedal(d.world);
    Touchscreen& screen = *Touchscreen::current();
    CarControllerInput& p = *d.player;

    // The touch id is kept because later moves and the lift must name the same finger.
    const int onPedal = screen.BeginTouch({750, 50});
    d.Frame();
    EXPECT_FALSE(p.ManualCameraRotation);
    const int look = screen.BeginTouch({200, 300});
    d.Frame();
    EXPECT_TRUE(p.ManualCameraRotation);
    // Both fingers move in one frame with different deltas. The result has to be (10, -4) alone,
    // neither a sum with the pedal finger's (-10, 10) nor scaled as the mouse is.
    screen.MoveTouch(look, {210, 296});
    screen.MoveTouch(onPedal, {740, 60});
    d.Frame();
    EXPECT_EQ(p.ViewDelta, glm::vec2(10, -4)) << "the rotating finger's own motion";
    screen.EndTouch(look);
    d.Frame();
    EXPECT_FALSE(p.ManualCameraRotation) << "the finger left on the pedal does not take over";
    screen.EndTouch(onPedal);
    d.Frame();

    // Two look fingers: when the rotating one lifts, the other takes over.
    const int first = screen.BeginTouch({100, 300});
    // The two fingers land in separate frames, so the first is already the rotating one when the
    // second arrives.
    d.Frame();
    const int second = screen.BeginTouch({300, 300});
    d.Frame();
    screen.EndTouch(first);
    d.Frame();
    EXPECT_TRUE(p.ManualCameraRotation);
    // A move of the second finger alone proves the handover: a delta of (5, 0) can come from no
    // other touch.
    screen.MoveTouch(second, {305, 300});
    d.Frame();
    EXPECT_EQ(p.ViewDelta, glm::vec2(5, 0));
    screen.EndTouch(second);
    d.Frame();
    EXPECT_FALSE(p.ManualCameraRotation);
}

TEST(CarControllerInput, PauseStopsTheTable) {
    DriverInput d;
    d.keyboard->SetKey(SDL_SCANCODE_W, true);
    d.Frame();
    // The pedal drops as soon as the pause begins, without waiting for a frame; W is still down at
    // this point.
    d.player->OnSetPause(true);
    EXPECT_FLOAT_EQ(d.player->Acceleration(), 0.0f);
    d.keyboard->SetKey(SDL_SCANCODE_W, false);
    // The keys change during the pause: S must not register now, yet must count after the pause
    // without being pressed again.
    d.keyboard->SetKey(SDL_SCANCODE_S, true);
    d.Frame();
    EXPECT_FLOAT_EQ(d.player->BrakeCommand(), 0.0f);
    d.player->OnSetPause(false);
    d.Frame();
    EXPECT_FLOAT_EQ(d.player->BrakeCommand(), 1.0f) << "a value held through the pause counts again";
}

// Two players share one keyboard, each with an action table of their own. Player one also has the
// mouse and a chosen pad, while player two's pad number matches nothing, and that player must
// still be able to drive.
TEST(CarControllerInput, SplitScreenGivesEachPlayerTheirTableAndGamepad) {
    DriverInput d;  // player one is already bound outside split screen; bind it again below
    Gamepad* pad2 = d.input.AddDevice<Gamepad>("Second pad");
    CarRig second = BuildCar(d.world, [](CarController&) {}, {5, 0.05f, 0});
    auto* game = d.world.CreateObject("Game")->AddComponent<GameController>();
    // Split screen, the first player's car and the pad numbers are all set before Initialize,
    // since binding is where the table and the devices are picked.
    game->SplitScreen = true;
    game->Player1Car = d.rig.ctrl;
    CarControllerInput::GamepadP1no = 2;  // the second connected pad ("Test pad" is the first)
    CarControllerInput::GamepadP2no = 7;  // not connected: player two goes without
    d.player->Initialize(d.rig.ctrl);
    CarControllerInput* two = d.NewPlayer("Player 2");
    two->Initialize(second.ctrl);
    // These numbers are static and outlive the test, so they go back to 0 to keep later tests from
    // pairing by them.
    CarControllerInput::GamepadP1no = CarControllerInput::GamepadP2no = 0;

    EXPECT_TRUE(d.player->IsFirstPlayer);
    EXPECT_EQ(d.player->PlayerInputActions()->name(), "P1Input");
    EXPECT_FALSE(two->IsFirstPlayer);
    EXPECT_EQ(two->PlayerInputActions()->name(), "P2Input");
    const auto devices1 = d.player->User().pairedDevices();
    // The keyboard is in both lists, so it is the tables that keep the players' keys apart; the
    // mouse belongs to player one alone.
    EXPECT_EQ(devices1, (std::vector<InputDevice*>{d.keyboard, d.mouse, pad2}));
    EXPECT_EQ(two->User().pairedDevices(), (std::vector<InputDevice*>{d.keyboard}));

    d.keyboard->SetKey(SDL_SCANCODE_W, true);
    // W and numpad 5 are down together on the shared keyboard, and each must reach its own player
    // and leave the other's pedal at 0.
    d.keyboard->SetKey(SDL_SCANCODE_KP_5, true);
    d.Frame();
    EXPECT_FLOAT_EQ(d.player->Acceleration(), 1.0f);
    EXPECT_FLOAT_EQ(d.player->BrakeCommand(), 0.0f);
    EXPECT_FLOAT_EQ(two->Acceleration(), 0.0f);
    EXPECT_FLOAT_EQ(two->BrakeCommand(), 1.0f) << "numpad 5 is player two's brake";
    d.pad->SetAxis(GamepadAxis::LeftTrigger, 1.0f);  // a pad paired with nobody
    // Full left on player one's pad, in the same frame as the unpaired pad's trigger: the first
    // must get through and the second must not.
    pad2->SetAxis(GamepadAxis::LeftX, -1.0f);
    d.Frame();
    EXPECT_FLOAT_EQ(two->BrakeCommand(), 1.0f);
    EXPECT_FLOAT_EQ(d.player->BrakeCommand(), 0.0f) << "an unpaired pad drives no one";
    EXPECT_FLOAT_EQ(d.player->TargetHorizontal(), -1.0f) << "player one's own pad";
    EXPECT_FLOAT_EQ(two->TargetHorizontal(), 0.0f);

    two->Uninitialize();
    EXPECT_FALSE(two->User().valid()) << "unbinding hands the devices back";
    // Player one stays paired, so one user is left after player two unbinds.
    EXPECT_EQ(InputUser::all().size(), 1u);
}

TEST(CarControllerInput, ShortcutsForPlayerOneChangeTimeScaleAndCar) {
    DriverInput d;
    // Placed 5 units to the side, so the two cars do not overlap.
    CarRig other = BuildCar(d.world, [](CarController&) {}, {5, 0.05f, 0});
    d.Frame();
    d.Tap(SDL_SCANCODE_N);
    EXPECT_FLOAT_EQ(d.world.timeScale(), 1.0f) << "no game controller in the scene: no shortcuts";
    EXPECT_EQ(d.player->Vehicle(), d.rig.ctrl);

    auto* game = d.world.CreateObject("Game")->AddComponent<GameController>();
    // N walks this list in order and starts over at the end, so with two cars the second press
    // comes back to the first.
    game->Cars = {d.rig.ctrl, other.ctrl};
    // A press changes the time scale by 0.1: once up gives 1.1, then twice down gives 0.9.
    d.Tap(SDL_SCANCODE_EQUALS);
    EXPECT_NEAR(d.world.timeScale(), 1.1f, 1e-6f);
    d.Tap(SDL_SCANCODE_MINUS);
    d.Tap(SDL_SCANCODE_MINUS);
    EXPECT_NEAR(d.world.timeScale(), 0.9f, 1e-6f);
    // Back to normal speed, so the car switch runs at full time steps and the last check can
    // expect exactly 1.
    d.world.SetTimeScale(1.0f);

    d.keyboard->SetKey(SDL_SCANCODE_N, true);
    d.Frame();
    EXPECT_EQ(d.player->Vehicle(), other.ctrl) << "the player moves to the next car";
    EXPECT_EQ(other.ctrl->CarControl(), d.player);
    EXPECT_EQ(d.rig.ctrl->CarControl(), nullptr);
    // The flag is set by the switch itself, as the mouse has not been touched in this test.
    EXPECT_TRUE(d.player->ManualCameraRotation);
    d.keyboard->SetKey(SDL_SCANCODE_N, false);
    // Pressed after the switch, to show that the player's input still works once it has been bound
    // to another car.
    d.keyboard->SetKey(SDL_SCANCODE_W, true);
    d.Frame();
    EXPECT_FLOAT_EQ(other.ctrl->CarControl()->Acceleration(), 1.0f) << "and drives it";
    d.keyboard->SetKey(SDL_SCANCODE_W, false);
    d.Tap(SDL_SCANCODE_N);
    EXPECT_EQ(d.player->Vehicle(), d.rig.ctrl) << "round again";

    // Set by hand on a player that is already bound, so the flag alone must shut the shortcuts
    // off; the key is one that worked above.
    d.player->IsFirstPlayer = false;
    d.Tap(SDL_SCANCODE_EQUALS);
    EXPECT_FLOAT_EQ(d.world.timeScale(), 1.0f) << "player two has no shortcuts";
}

TEST(CarControllerInput, ADestroyedInputLeavesTheCarWithoutCommands) {
    DriverInput d;
    d.keyboard->SetKey(SDL_SCANCODE_W, true);
    d.Frame();
    // Kept by the test, because the player can no longer be asked for its table once it is
    // destroyed.
    const auto table = d.player->PlayerInputActions();
    Destroy(&d.player->gameObject());
    d.Frame();
    EXPECT_EQ(d.rig.ctrl->CarControl(), nullptr);
    EXPECT_FALSE(table->enabled());
    // Letting W go changes a control after the component is gone, which is the moment a forgotten
    // handler would be called.
    d.keyboard->SetKey(SDL_SCANCODE_W, false);
    d.Frame(2);  // no handler may run into the destroyed component
    EXPECT_EQ(d.rig.ctrl->CurrentAcceleration, 0.0f);
}

// ---- on the test course ------------------------------------------------------------------

namespace {
// A car on the test course with a player bound to it, driven by the keyboard through simulated
// time. The order of the members matters: they are initialised as declared, so the input system
// can use the world, and the keyboard can be looked up once the input system exists.
struct CourseDrive {
    World world;
    InputSystem input{world, DesktopInput()};
    Keyboard* keyboard = Keyboard::current();
    CarController* car = nullptr;
    CarControllerInput* player = nullptr;

    void Load() {
        ASSERT_NO_FATAL_FAILURE(SpawnOnCourse(world, "Santro", car));
        player = world.CreateObject("Player")->AddComponent<CarControllerInput>();
        ASSERT_TRUE(player->Initialize(car));
    }
    void Seconds(float s) {
        // Rounded, not cut off: 0.1 / 0.02 may come out just under 5 in floating point, and
        // truncation would then lose a step.
        for (int i = 0, n = static_cast<int>(std::lround(s / 0.02f)); i < n; ++i) world.Step(0.02f);
    }
    // Takes 0.2 s of driving in all, five steps with the key down and five with it up, so a second
    // tap of the same key is a new press.
    void Tap(SDL_Scancode key) {
        keyboard->SetKey(key, true);
        Seconds(0.1f);
        keyboard->SetKey(key, false);
        Seconds(0.1f);
    }
    // Degrees from +Z toward +X: turning left lowers the value and turning right raises it.
    float Heading() const {
        const glm::vec3 f = car->transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
};
}  // namespace

TEST(CarControllerInput, OnTheTestCourseHeldWDrivesAndADSteer) {
    CourseDrive c;
    c.Load();
    ASSERT_EQ(c.car->CurrentGear(), 0);
    // W stays down through both up-shifts and the steering, until it is let go before braking.
    c.keyboard->SetKey(SDL_SCANCODE_W, true);
    c.Seconds(1.0f);
    EXPECT_TRUE(c.car->EngineIsOn) << "the accelerator starts the engine";
    EXPECT_LT(c.car->CurrentSpeed, 0.3f) << "neutral: no drive";
    c.Tap(SDL_SCANCODE_LSHIFT);
    EXPECT_EQ(c.car->CurrentGear(), 1);
    c.Seconds(2.5f);
    // Kept as the mark that second gear has to beat, so the later check shows a gain without
    // fixing a top speed.
    const float firstGearKmh = c.car->CurrentSpeed * 3.6f;
    EXPECT_GT(firstGearKmh, 10.0f);
    c.Tap(SDL_SCANCODE_LSHIFT);
    EXPECT_EQ(c.car->CurrentGear(), 2);
    c.Seconds(1.5f);
    EXPECT_GT(c.car->CurrentSpeed * 3.6f, firstGearKmh);

    const float straight = c.Heading();
    c.keyboard->SetKey(SDL_SCANCODE_A, true);
    c.Seconds(1.0f);
    c.keyboard->SetKey(SDL_SCANCODE_A, false);
    const float afterLeft = c.Heading();
    EXPECT_LT(afterLeft, straight - 5.0f) << "A turns left (heading decreases toward -X)";
    c.keyboard->SetKey(SDL_SCANCODE_D, true);
    // Steers for longer than to the left, and is compared with the heading after that turn, so it
    // needs to turn back by 5 degrees but not to regain the first heading.
    c.Seconds(1.5f);
    c.keyboard->SetKey(SDL_SCANCODE_D, false);
    EXPECT_GT(c.Heading(), afterLeft + 5.0f) << "D turns right";

    // The accelerator is let go before the down-shift and the brake, so the engine is not pulling
    // against the stop.
    c.keyboard->SetKey(SDL_SCANCODE_W, false);
    c.Tap(SDL_SCANCODE_LCTRL);
    EXPECT_EQ(c.car->CurrentGear(), 1);
    c.keyboard->SetKey(SDL_SCANCODE_S, true);
    // The brake needs two seconds to come in fully, so four seconds leave about as long again at
    // full braking.
    c.Seconds(4.0f);
    EXPECT_LT(c.car->CurrentSpeed, 0.5f) << "S brakes to a stop";
}
