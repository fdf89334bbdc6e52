#pragma once
// A headless driving screen: a world with input (keyboard, mouse, a gamepad), the game's
// content, a slab to drive on, the player's car (the Santro prefab) and the on-screen controls
// prefab, on a 1280x720 screen. Pointer presses go to the event system as a touch screen or a
// mouse would send them. The settings live in a fresh in-memory store for every case; the world
// goes before the settings records its components listen to.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/GearTypeManager.h"
#include "controls/MyMobileInputControl.h"
#include "controls/MyMobileInputManager.h"
#include "controls/OnScreenControlsSave.h"
#include "core/GameEvent.h"
#include "core/GameManager.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "shell/settings/GameSetting.h"
#include "vehicle/CarController.h"
#include "vehicle/CarControllerInput.h"

namespace controls_test {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFinger = 1;  // a touch
constexpr int kMouse = engine::ui::EventSystem::kMouseLeft;

inline void ResetStatics() {
    engine::PlayerPrefs::Close();
    GameSetting::Reset();
    OnScreenControlsSave::ResetShared();
}

class ControlsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStatics();
        engine::ui::Canvas::SetScreenSize(1280, 720);
        world = std::make_unique<engine::World>();
        ASSERT_TRUE(engine::Content::Install(*world, ZEN_CONTENT_DIR));
        engine::input::InputSystem::Options o;
        o.keyboardAndMouse = true;
        o.screenSize = {1280, 720};
        input = std::make_unique<engine::input::InputSystem>(*world, o);
        keyboard = engine::input::Keyboard::current();
    }
    void TearDown() override {
        input.reset();
        world.reset();
        ResetStatics();
    }

    // The slab and the car (tagged "Player", as the level spawns it), then the controls.
    void LoadCar(const std::string& prefab = "Santro") {
        engine::GameObject* ground = world->CreateObject("Ground");
        ground->transform().SetPosition({0, -1, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({400, 2, 400});
        engine::GameObject* g = engine::Content::Instantiate(prefab, {0, 0.05f, 0});
        ASSERT_NE(g, nullptr);
        car = g->GetComponent<CarController>();
        ASSERT_NE(car, nullptr);
    }
    void LoadControls() {
        // A touch screen that has been touched before shows the controls from the start, as the
        // cases below expect; cases about a desktop without touch clear touchScreen first.
        if (touchScreen && !OnScreenControlsSave::Shared().touchSeen) OnScreenControlsSave::Shared().NoteTouch();
        controls = engine::Content::Instantiate("ui/DrivingControls");
        ASSERT_NE(controls, nullptr);
        Step();
        player = world->FindObjectOfType<CarControllerInput>(true);
        ASSERT_NE(player, nullptr);
        manager = controls->GetComponent<MyMobileInputManager>();
        ASSERT_NE(manager, nullptr);
    }
    void LoadAll() {
        LoadCar();
        LoadControls();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(kFrame);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    // The active layout.
    MyMobileInputControl* Layout() const {
        return manager->LeftControl() ? manager->leftControlUI.Get() : manager->rightControlUI.Get();
    }
    // An active object of the controls by name.
    engine::GameObject* Find(const std::string& name) const {
        engine::GameObject* g = world->Find(name);
        EXPECT_NE(g, nullptr) << "no active object '" << name << "'";
        return g;
    }
    static glm::vec2 Centre(const engine::GameObject& g) {
        return engine::ui::RectTransform::Of(const_cast<engine::GameObject&>(g)).ScreenBounds().center();
    }
    static glm::vec2 Centre(const engine::Component* c) { return Centre(c->gameObject()); }
    engine::ui::EventSystem& Events() const { return *engine::ui::EventSystem::current(); }

    void Down(glm::vec2 p, int pointer = kFinger) { Events().InjectPointerDown(pointer, p); }
    void Move(glm::vec2 p, int pointer = kFinger) { Events().InjectPointerMove(pointer, p); }
    void Up(glm::vec2 p, int pointer = kFinger) { Events().InjectPointerUp(pointer, p); }
    void Tap(glm::vec2 p, int pointer = kFinger) { Events().Tap(p, pointer); }
    void TapOn(const engine::GameObject& g) { Tap(Centre(g)); }
    void TapOn(const engine::Component* c) { Tap(Centre(c)); }
    // A key held for a frame and released, a frame each.
    void Key(SDL_Scancode key) {
        keyboard->SetKey(key, true);
        Step();
        keyboard->SetKey(key, false);
        Step();
    }

    bool touchScreen = true;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::input::InputSystem> input;
    engine::input::Keyboard* keyboard = nullptr;
    CarController* car = nullptr;
    engine::GameObject* controls = nullptr;
    CarControllerInput* player = nullptr;
    MyMobileInputManager* manager = nullptr;
};

}  // namespace controls_test
