#pragma once
// A headless driving screen for the HUD tests: the game's content, a keyboard (and a gamepad
// when asked for), a slab to drive on, the player's car (the Santro prefab, tagged "Player")
// bound to the player's input, and the HUD prefab on a 1280x720 screen. Level pieces (stretches,
// lights, a route) are built by each case before the HUD is made.
#include <gtest/gtest.h>

#include <memory>

#include "DashboardFixture.h"
#include "dashboard/DrivingHud.h"
#include "dashboard/StartOffHint.h"
#include "engine/core/Content.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "vehicle/CarController.h"
#include "vehicle/CarControllerInput.h"

namespace dashboard_test {

class DrivingScreen : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::ui::Canvas::SetScreenSize(1280, 720);
        world = std::make_unique<engine::World>();
        ASSERT_TRUE(engine::Content::Install(*world, ZEN_CONTENT_DIR));
        engine::input::InputSystem::Options o;
        o.keyboardAndMouse = true;
        input = std::make_unique<engine::input::InputSystem>(*world, o);
        keyboard = engine::input::Keyboard::current();
        engine::GameObject* ground = world->CreateObject("Ground");
        ground->transform().SetPosition({0, -1, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({600, 2, 600});
        engine::GameObject* g = engine::Content::Instantiate("Santro", {0, 0.05f, 0});
        ASSERT_NE(g, nullptr);
        car = g->GetComponent<CarController>();
        player = world->CreateObject("Player")->AddComponent<CarControllerInput>();
        player->Initialize(car);
        Step();
    }
    void TearDown() override {
        input.reset();
        world.reset();
    }
    void LoadHud() {
        engine::GameObject* g = engine::Content::Instantiate("ui/DrivingHud");
        ASSERT_NE(g, nullptr);
        hud = g->GetComponent<DrivingHud>();
        hint = g->GetComponent<StartOffHint>();
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(hint, nullptr);
        Step();
    }
    // Builds level pieces from content objects (references between them by id).
    void Build(const Json& objects) {
        engine::LoadContext ctx("driving screen test");
        world->BeginBatch();
        const bool built = engine::Content::BuildObjects(objects, *world, world->activeScene(), ctx);
        world->EndBatch();
        ASSERT_TRUE(built) << (ctx.errors().empty() ? "" : ctx.errors().front());
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(kFrame);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    void Key(SDL_Scancode key) {
        keyboard->SetKey(key, true);
        Step();
        keyboard->SetKey(key, false);
        Step();
    }

    FreshStatics statics;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::input::InputSystem> input;
    engine::input::Keyboard* keyboard = nullptr;
    CarController* car = nullptr;
    CarControllerInput* player = nullptr;
    DrivingHud* hud = nullptr;
    StartOffHint* hint = nullptr;
};

}  // namespace dashboard_test
