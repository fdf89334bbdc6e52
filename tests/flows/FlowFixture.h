#pragma once
// The whole game, headless, played by taps: the real content installed into a world, the game's
// first scene opened as the program opens it, a keyboard and mouse, fixed 1/60 s frames, and a
// fresh in-memory preference store. Buttons are found by what they do (their content bindings)
// or by name, and pressed with a tap at their centre through the scene's event system, so a
// button that is hidden, covered or not interactable is not pressed.
//
// A test that drives a level attaches the level's demonstration drive (Autopilot) to the car the
// level builds, in the frame the level's scene has loaded, before the level's first frame.

#include <gtest/gtest.h>

#include "shell/save/SaveKeys.h"

#include <functional>
#include <memory>
#include <string>

#include "core/GameManager.h"
#include "shell/localization/LanguageManager.h"
#include "shell/panels/PanelsHandlerEvent.h"
#include "economy/InventoryManager.h"
#include "engine/core/Content.h"
#include "garage/VehicleColorUpdater.h"
#include "garage/VehicleSelectionManager.h"
#include "engine/core/SerializedEvent.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "menu/ApplicationExit.h"
#include "menu/ProgressComponent.h"
#include "menu/SceneLoader.h"
#include "progression/LevelCatalogue.h"
#include "progression/LevelSetter.h"
#include "progression/LevelUnlockManager.h"
#include "progression/MenuHandOver.h"
#include "progression/VehicleSpawner.h"
#include "rules/TrafficLightVisualController.h"
#include "shell/settings/GameSetting.h"
#include "vehicle/Autopilot.h"
#include "vehicle/CarController.h"

namespace flows {

inline constexpr float kFrame = 1.0f / 60.0f;

class FlowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStatics();
        engine::ui::Canvas::SetScreenSize(1280, 720);
        world = std::make_unique<engine::World>();
        ASSERT_TRUE(engine::Content::Install(*world, ZEN_CONTENT_DIR));
        input = std::make_unique<engine::input::InputSystem>(*world);
        Script::TrafficRuleSystem::TrafficLightVisualController::SeedRandom(20240611u);
        Autopilot::SetSignalReader([](const engine::GameObject& light) {
            const auto* lamp =
                light.GetComponentInChildren<Script::TrafficRuleSystem::TrafficLightVisualController>(true);
            return lamp && lamp->isGreen;
        });
    }
    void TearDown() override {
        input.reset();
        world.reset();
        ResetStatics();
    }
    static void ResetStatics() {
        engine::PlayerPrefs::Close();  // a fresh in-memory store
        GameSetting::Reset();
    }

    // ---- frames -------------------------------------------------------------------------
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(kFrame);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Steps until `done` holds (checked after every frame); false after `maxSeconds`.
    bool StepUntil(const std::function<bool()>& done, float maxSeconds) {
        for (int i = 0, n = static_cast<int>(maxSeconds * 60.0f); i < n; ++i) {
            Step();
            if (done()) return true;
        }
        return done();
    }
    const std::string& Active() const { return world->activeScene().name; }
    bool WaitForScene(const std::string& scene, float maxSeconds = 5.0f) {
        return StepUntil([&] { return Active() == scene; }, maxSeconds);
    }

    // ---- the game -----------------------------------------------------------------------
    // Opens the first scene of the build list, as `zentaro` with no arguments does.
    // A player who answered the privacy notice, the age entry and the consent form at an earlier
    // start: the splash goes on to the menu by itself (tests/ads/ConsentFlowTest plays a first start).
    void StartGame(bool answeredPrivacy = true) {
        if (answeredPrivacy) {
            engine::PlayerPrefs::SetInt(SaveKeys::PolicyKey, 1);
            engine::PlayerPrefs::SetInt(SaveKeys::AgeVerification, 1);
            engine::PlayerPrefs::SetInt(SaveKeys::CurrentPlayerAge, 30);
            engine::PlayerPrefs::SetString("ump_consent_choice", "personalized");
        }
        ASSERT_TRUE(world->LoadSceneNow(world->buildList().front()));
    }

    // A returning player: every level up to and including `upTo` of Delhi is open.
    static void UnlockDelhiUpTo(const std::string& upTo) {
        auto state = Script::LicenseLevel::LevelCatalogue::FindState("Delhi");
        ASSERT_NE(state, nullptr);
        for (const auto& level : state->levelInfos) {
            level->SetStateName(state->stateName);
            Script::LicenseLevel::LevelSave save = level->GetSave();
            save.Unlock(true);
            if (level->levelName == upTo) return;
        }
        FAIL() << "Delhi has no level " << upTo;
    }

    // The player's car, once the level's scene has built it.
    CarController* Car() const {
        auto* spawner = world->FindObjectOfType<Script::LicenseLevel::VehicleSpawner>(true);
        engine::GameObject* vehicle = spawner ? spawner->instantiatedSelectedVehicle.Get() : nullptr;
        return vehicle ? vehicle->GetComponent<CarController>() : nullptr;
    }
    // The level's demonstration drive takes the wheel (called in the frame the scene loaded).
    Autopilot* DriveWithAutopilot() {
        CarController* car = Car();
        EXPECT_NE(car, nullptr) << "the level built no car";
        return car ? car->gameObject().AddComponent<Autopilot>() : nullptr;
    }
    std::string SelectedLevel() const {
        auto* manager = Script::LicenseLevel::LevelUnlockManager::Instance();
        if (!manager) return {};
        const auto level = manager->GetCurrentLevelData();
        return level ? level->levelName : std::string();
    }

    // ---- taps ---------------------------------------------------------------------------
    // The shown button whose click runs `component`.`action` (a content binding).
    engine::ui::Button* ButtonBoundTo(const std::string& component, const std::string& action) const {
        for (auto* b : world->FindObjectsOfType<engine::ui::Button>())
            for (const engine::EventBinding& binding : b->onClick.bindings())
                if (binding.component == component && binding.action == action) return b;
        return nullptr;
    }
    engine::ui::Button* ButtonNamed(const std::string& name) const {
        for (auto* b : world->FindObjectsOfType<engine::ui::Button>())
            if (b->name() == name) return b;
        return nullptr;
    }
    // A tap at the centre of the object's rect, through the scene's event system.
    void Tap(engine::Component* target) {
        ASSERT_NE(target, nullptr) << "nothing to tap";
        engine::ui::EventSystem* events = engine::ui::EventSystem::current();
        ASSERT_NE(events, nullptr) << "the scene has no event system";
        const auto bounds = engine::ui::RectTransform::Of(target->gameObject()).ScreenBounds();
        events->Tap(glm::vec2(bounds.center()));
    }
    // Escape, held for one frame.
    void PressBack() {
        auto* keyboard = input->FirstDevice<engine::input::Keyboard>();
        ASSERT_NE(keyboard, nullptr);
        keyboard->SetKey(SDL_SCANCODE_ESCAPE, true);
        Step();
        keyboard->SetKey(SDL_SCANCODE_ESCAPE, false);
        Step();
    }

    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::input::InputSystem> input;
};

}  // namespace flows
