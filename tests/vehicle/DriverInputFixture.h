#pragma once
// A world with an input system (keyboard, mouse and one gamepad driven by the test), a car on
// a slab, and the player's CarControllerInput on its own object, bound to the car.
#include <gtest/gtest.h>

#include <memory>

#include "CarRig.h"
#include "engine/core/Assets.h"
#include "engine/core/World.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "vehicle/CarControllerInput.h"

namespace vehicle_test {

inline engine::input::InputSystem::Options DesktopInput() {
    engine::input::InputSystem::Options o;
    o.keyboardAndMouse = true;
    o.screenSize = {800, 600};
    return o;
}

struct DriverInput {
    explicit DriverInput(const engine::input::InputSystem::Options& options = DesktopInput())
        : input(world, options) {
        engine::AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR);  // the action tables
        keyboard = engine::input::Keyboard::current();
        mouse = engine::input::Mouse::current();
        pad = input.AddDevice<engine::input::Gamepad>("Test pad");
        Slab(world);
        rig = BuildCar(world);
        player = NewPlayer();
        player->Initialize(rig.ctrl);
    }

    CarControllerInput* NewPlayer(const char* name = "Player") {
        return world.CreateObject(name)->AddComponent<CarControllerInput>();
    }

    // Frames of one physics step each: the poll latches the devices and raises the actions.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) world.Step(0.02f);
    }
    // Press, hold for a frame, release and let a frame pass.
    void Tap(SDL_Scancode key) {
        keyboard->SetKey(key, true);
        Frame();
        keyboard->SetKey(key, false);
        Frame();
    }

    engine::World world;  // declared first: the input system goes before the world
    engine::input::InputSystem input;
    engine::input::Keyboard* keyboard = nullptr;
    engine::input::Mouse* mouse = nullptr;
    engine::input::Gamepad* pad = nullptr;
    CarRig rig;
    CarControllerInput* player = nullptr;
};

}  // namespace vehicle_test
