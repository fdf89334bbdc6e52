// SDL events from the window layer become device state; SDL's own devices open when asked.
#include "tests/engine/input/InputFixture.h"

#include <SDL.h>

#include "engine/input/Accelerometer.h"
#include "engine/input/InputUser.h"
#include "tests/engine/prefs/LogLines.h"

using namespace engine::input;

namespace {

using SdlEvents = InputFixture;

// SDL reports a held key as further key-down events with the repeat flag set, which the last
// argument imitates.
SDL_Event Key(SDL_Scancode s, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = s;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Positions and motion are in SDL's window pixels, with the origin at the top left and y growing
// downward. The which argument names the source mouse, so a test can pass the id SDL uses for
// mouse events made from touches.
SDL_Event Motion(int x, int y, int dx, int dy, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 from the top left, so the pixel
// result depends on the screen size the system holds.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST_F(SdlEvents, KeysIgnoreRepeats) {
    input.HandleSdlEvent(Key(SDL_SCANCODE_W, true));
    Frame();
    EXPECT_TRUE(keyboard->WasPressedThisFrame(SDL_SCANCODE_W));
    input.HandleSdlEvent(Key(SDL_SCANCODE_W, true, true));
    Frame();
    EXPECT_TRUE(keyboard->IsDown(SDL_SCANCODE_W));
    EXPECT_FALSE(keyboard->WasPressedThisFrame(SDL_SCANCODE_W)) << "a repeat is not a new press";
    input.HandleSdlEvent(Key(SDL_SCANCODE_W, false));
    Frame();
    EXPECT_FALSE(keyboard->IsDown(SDL_SCANCODE_W));
}

// Window rows are turned over within a height of 600: row 0 becomes 600 - 1 - 0 = 599, and row 10
// becomes 589. Motion only changes sign.
TEST_F(SdlEvents, MousePositionsAreBottomLeftAndMotionIsYUp) {
    input.HandleSdlEvent(Motion(10, 0, 0, 0));  // top-left pixel row of an 800x600 window
    Frame();
    EXPECT_EQ(mouse->position(), glm::vec2(10, 599));
    input.HandleSdlEvent(Motion(14, 10, 4, 10));
    Frame();
    EXPECT_EQ(mouse->delta(), glm::vec2(4, -10)) << "moving down the screen is negative y";
    EXPECT_EQ(mouse->position(), glm::vec2(14, 589));

    // A button event carries its own position, which must be taken over even when no motion event
    // came before it.
    SDL_Event b{};
    b.type = SDL_MOUSEBUTTONDOWN;
    b.button.button = SDL_BUTTON_RIGHT;
    b.button.x = 1;
    b.button.y = 599;
    input.HandleSdlEvent(b);
    Frame();
    EXPECT_TRUE(mouse->IsDown(MouseButton::Right));
    EXPECT_EQ(mouse->position(), glm::vec2(1, 0));
}

// The mouse copy is dropped, or one finger would drive two devices. The touch lands at 0.5 * 800 =
// 400 and (1 - 0.25) * 600 = 450; moving down to 0.5 gives y = 300, a delta of -150.
TEST_F(SdlEvents, TouchesArriveAsTouchesNotAsMouse) {
    input.HandleSdlEvent(Motion(400, 300, 50, 50, SDL_TOUCH_MOUSEID));  // SDL's mouse copy of a touch
    input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    Frame();
    EXPECT_EQ(mouse->delta(), glm::vec2(0, 0));
    ASSERT_EQ(touch->touches().size(), 1u);
    EXPECT_EQ(touch->touches()[0].position, glm::vec2(400, 450));
    input.HandleSdlEvent(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    Frame();
    EXPECT_EQ(touch->touches()[0].delta, glm::vec2(0, -150));
    input.HandleSdlEvent(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    Frame();
    EXPECT_EQ(touch->touches()[0].phase, TouchPhase::Ended);
}

// This builds a second world and system beside the fixture's. current() must answer for the new
// one, so it is null until the finger event adds a touch screen.
TEST_F(SdlEvents, AFirstTouchBringsATouchScreenWhereThereWasNone) {
    engine::World w;
    InputSystem::Options o;
    o.keyboardAndMouse = false;
    InputSystem s(w, o);
    EXPECT_EQ(Touchscreen::current(), nullptr);
    s.HandleSdlEvent(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f));
    // Frame() would step the fixture's world, so the local one is stepped directly.
    w.Step(1.f / 60.f);
    ASSERT_NE(Touchscreen::current(), nullptr);
    EXPECT_EQ(Touchscreen::current()->touchesInProgress(), 1);
    EXPECT_EQ(Mouse::current(), nullptr) << "a phone has no mouse";
}

// Releases that happen while another window has the focus may never arrive, so held input would
// stick. Touches end as Canceled and not as Ended, which lets readers tell this from a real lift.
TEST_F(SdlEvents, LosingFocusLetsGoOfEverything) {
    input.HandleSdlEvent(Key(SDL_SCANCODE_W, true));
    pad->SetButton(GamepadButton::South, true);
    const int id = touch->BeginTouch({5, 5});
    Frame();
    SDL_Event f{};
    f.type = SDL_WINDOWEVENT;
    f.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.HandleSdlEvent(f);
    Frame();
    EXPECT_FALSE(keyboard->IsDown(SDL_SCANCODE_W));
    EXPECT_FALSE(pad->IsDown(GamepadButton::South));
    EXPECT_EQ(touch->FindTouch(id)->phase, TouchPhase::Canceled);
}

// The new size counts at once, without a frame. The bottom right corner (1, 1) then maps to x =
// 1000 and y = (1 - 1) * 500 = 0.
TEST_F(SdlEvents, ResizingChangesTheTouchScale) {
    SDL_Event r{};
    r.type = SDL_WINDOWEVENT;
    r.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    r.window.data1 = 1000;
    r.window.data2 = 500;
    input.HandleSdlEvent(r);
    EXPECT_EQ(input.screenSize(), glm::ivec2(1000, 500));
    input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 3, 1.f, 1.f));
    Frame();
    EXPECT_EQ(touch->touches()[0].position, glm::vec2(1000, 0));
}

// The fixture's pad was added by hand, not opened through SDL. Events for an id that no pad has
// must neither press its buttons nor remove it.
TEST_F(SdlEvents, ControllerEventsForUnknownPadsAreIgnored) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.which = 4242;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    input.HandleSdlEvent(e);
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = 4242;
    input.HandleSdlEvent(e);
    Frame();
    EXPECT_FALSE(pad->IsDown(GamepadButton::South));
    EXPECT_EQ(Gamepad::all().size(), 1u);
}

TEST(InputSystemPlatform, OpensSdlDevicesAndSurvivesBadEvents) {
    engine::World w;
    // The log is captured before the system is built, because the message about the mappings file
    // can come from its constructor.
    LogLines log;
    InputSystem::Options o;
    o.platformDevices = true;
    o.controllerMappingsFile = "/nonexistent/gamecontrollerdb.txt";
    InputSystem s(w, o);
    // Whatever this machine has (usually nothing), the system is usable.
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEADDED;
    // In an added event this field is a joystick index, while in the other controller events it is
    // an instance id.
    e.cdevice.which = 99;  // no such joystick index
    s.HandleSdlEvent(e);
    w.Step(1.f / 60.f);
    // The list may well be empty; the check matters on a machine with pads attached, where a
    // failed open must not leave a device behind.
    for (Gamepad* g : Gamepad::all()) EXPECT_GE(g->sdlInstanceId(), 0) << "only pads SDL really opened";
    EXPECT_NE(Keyboard::current(), nullptr);
    auto logged = [&](const char* words) {
        for (const auto& l : log.All())
            if (l.text.find(words) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(logged("controller mappings '/nonexistent/gamecontrollerdb.txt' could not be read"));
    EXPECT_TRUE(logged("game controller 99 could not be opened"));
}

// The listener is added after the fixture has made its devices, so only Pad B is seen. Removing
// null announces nothing. The listener reads the name during the removal call, so the device must
// still be alive then.
TEST_F(SdlEvents, DeviceChangesAreAnnouncedAndUsersForgetRemovedDevices) {
    std::vector<std::string> seen;
    input.deviceChanged.Add([&](InputDevice& d, InputDeviceChange c) {
        seen.push_back(d.name() + (c == InputDeviceChange::Added ? " added" : " removed"));
    });
    Gamepad* p = input.AddDevice<Gamepad>("Pad B");
    InputUser u = InputUser::PerformPairingWithDevice(*p);
    input.RemoveDevice(p);
    input.RemoveDevice(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"Pad B added", "Pad B removed"}));
    // Losing its last device empties the user's list but does not end the user.
    EXPECT_TRUE(u.valid());
    EXPECT_TRUE(u.pairedDevices().empty());
}

// With no system alive, lookups give null or empty results and calls on a default user do nothing.
// This also relies on the systems of earlier tests clearing the current one when they are
// destroyed.
TEST(InputWithoutSystem, HandlesAreInertAndCurrentDevicesAbsent) {
    EXPECT_EQ(InputSystem::Current(), nullptr);
    EXPECT_EQ(Keyboard::current(), nullptr);
    EXPECT_TRUE(Gamepad::all().empty());
    InputUser u;
    EXPECT_FALSE(u.valid());
    EXPECT_TRUE(u.pairedDevices().empty());
    EXPECT_FALSE(u.ActivateControlScheme("Keyboard"));
    u.UnpairDevicesAndRemoveUser();
    // This keyboard belongs to no system, so pairing must return an invalid user and log an error.
    Keyboard k;
    LogLines log;
    EXPECT_FALSE(InputUser::PerformPairingWithDevice(k).valid());
    EXPECT_FALSE(log.Errors().empty());
}

}  // namespace
