// UiPointerFeeder: the mouse and the touch screen reach the on-screen buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/ui/PressButton.h"
#include "engine/ui/UiPointerFeeder.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::ui::UiPointerFeeder;

// A scene with one button and simulated mouse and touch devices. It adds no feeder itself, because
// the tests differ in how many they need. Device calls only change device state; the button is
// checked after a Frame, which gives the feeder its turn to pass that state on.
struct Screen {
    uitest::UiScene ui;
    std::unique_ptr<engine::input::InputSystem> input;
    engine::input::Mouse* mouse = nullptr;
    engine::input::Touchscreen* touch = nullptr;
    engine::ui::PressButton* button = nullptr;
    std::vector<std::string> log;

    Screen() {
        engine::input::InputSystem::Options o;
        o.keyboardAndMouse = true;
        o.touchscreen = true;
        o.screenSize = {800, 600};
        input = std::make_unique<engine::input::InputSystem>(ui.world, o);
        // The device pointers are fetched after the input system has been built with both options
        // switched on.
        mouse = engine::input::Mouse::current();
        touch = engine::input::Touchscreen::current();
        button = ui.Box("Pedal", nullptr, {0, 0}, {120, 120})->AddComponent<engine::ui::PressButton>();
        button->onPointerDown.AddListener([this] { log.push_back("down"); });
        button->onPointerUp.AddListener([this] { log.push_back("up"); });
    }
    // Members are destroyed in reverse order, which would take the log before the input system.
    // Resetting here drops the input system while the log, the button and the world are still
    // there.
    ~Screen() { input.reset(); }
    void Frame() { ui.world.Step(1.0f / 60); }
};

TEST(UiPointerFeederTest, TheMouseAndFingersPressOnScreenButtons) {
    Screen s;
    s.ui.world.CreateObject("Feeder")->AddComponent<UiPointerFeeder>();
    // Position and button change before the same frame, so the press lands on the pedal.
    s.mouse->SetPosition(s.ui.At({0, 0}));
    s.mouse->SetButton(engine::input::MouseButton::Left, true);
    s.Frame();
    EXPECT_TRUE(s.button->isPressed());
    s.mouse->SetButton(engine::input::MouseButton::Left, false);
    s.Frame();
    EXPECT_FALSE(s.button->isPressed());

    const int finger = s.touch->BeginTouch(s.ui.At({10, 10}));
    s.Frame();
    EXPECT_TRUE(s.button->isPressed());
    // Well outside the 120-unit button, yet the touch goes on, so the pedal must stay pressed
    // until EndTouch.
    s.touch->MoveTouch(finger, s.ui.At({300, 200}));  // slid off
    s.Frame();
    EXPECT_TRUE(s.button->isPressed());
    s.touch->EndTouch(finger);
    s.Frame();
    EXPECT_FALSE(s.button->isPressed());
    // One pair from the mouse and one from the finger. Sliding off added no up, and the touch did
    // not also count as a mouse press.
    EXPECT_EQ(s.log, (std::vector<std::string>{"down", "up", "down", "up"}));
}

TEST(UiPointerFeederTest, ACancelledTouchLetsGoAndASecondFeederAddsNothing) {
    Screen s;
    s.ui.world.CreateObject("Feeder")->AddComponent<UiPointerFeeder>();
    // Both feeders see the same touch, and the log must still hold a single down and a single up.
    s.ui.world.CreateObject("AnotherFeeder")->AddComponent<UiPointerFeeder>();
    const int finger = s.touch->BeginTouch(s.ui.At({0, 0}));
    s.Frame();
    // A cancelled touch gets no EndTouch, so the cancel itself has to release the button or it
    // would stay held.
    s.touch->CancelTouch(finger);
    s.Frame();
    EXPECT_FALSE(s.button->isPressed());
    EXPECT_EQ(s.log, (std::vector<std::string>{"down", "up"}));
}

}  // namespace
