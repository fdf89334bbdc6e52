#pragma once
// A world with an input system and a keyboard, mouse, gamepad and touch screen to drive by hand,
// and helpers to load action tables from text.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

class InputFixture : public ::testing::Test {
protected:
    static engine::input::InputSystem::Options HeadlessOptions() {
        engine::input::InputSystem::Options o;
        o.keyboardAndMouse = true;
        o.touchscreen = true;
        o.screenSize = {800, 600};
        return o;
    }

    InputFixture() : input(world, HeadlessOptions()) {
        keyboard = engine::input::Keyboard::current();
        mouse = engine::input::Mouse::current();
        touch = engine::input::Touchscreen::current();
        pad = input.AddDevice<engine::input::Gamepad>("Test pad");
    }

    // One frame of 1/60 s: the poll latches the devices and updates the actions.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) world.Step(1.f / 60.f);
    }

    // An asset from JSON text; fails the test on load problems unless they are expected.
    std::shared_ptr<engine::input::InputActionAsset> Table(const std::string& text, bool expectClean = true) {
        auto r = engine::input::InputActionAsset::FromJson(nlohmann::json::parse(text), "test.json");
        if (expectClean)
            for (const auto& e : r.errors) ADD_FAILURE() << e;
        lastErrors = r.errors;
        return r.asset;
    }
    // A table with one map "Input" holding the one action given as JSON.
    std::shared_ptr<engine::input::InputActionAsset> OneAction(const std::string& actionJson,
                                                               bool expectClean = true) {
        return Table(R"js({"name": "T", "maps": [{"name": "Input", "actions": [)js" + actionJson +
                         R"js(]}], "controlSchemes": [
              {"name": "Keyboard", "bindingGroup": "Keyboard", "devices": [{"device": "<Keyboard>"}, {"device": "<Mouse>"}]},
              {"name": "Gamepad", "bindingGroup": "Gamepad", "devices": [{"device": "<Gamepad>"}]}]})js",
                     expectClean);
    }

    engine::World world;
    engine::input::InputSystem input;
    engine::input::Keyboard* keyboard = nullptr;
    engine::input::Mouse* mouse = nullptr;
    engine::input::Touchscreen* touch = nullptr;
    engine::input::Gamepad* pad = nullptr;
    std::vector<std::string> lastErrors;
};

// Records every phase an action raises, as "started 1", "performed 0.5", "canceled 0".
struct PhaseLog {
    std::vector<std::string> lines;
    void Watch(engine::input::InputAction& a) {
        auto rec = [this](const engine::input::InputAction::CallbackContext& c) {
            char buf[64];
            const auto v = c.value;
            if (v.dims == 1)
                std::snprintf(buf, sizeof buf, "%s %g", engine::input::PhaseName(c.phase), v.v.x);
            else
                std::snprintf(buf, sizeof buf, "%s %g,%g", engine::input::PhaseName(c.phase), v.v.x, v.v.y);
            lines.emplace_back(buf);
        };
        a.started.Add(rec);
        a.performed.Add(rec);
        a.canceled.Add(rec);
    }
    std::vector<std::string> Take() {
        auto out = std::move(lines);
        lines.clear();
        return out;
    }
};
