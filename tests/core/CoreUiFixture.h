#pragma once
// A fresh headless UI world for the panel, sound and settings tests: canvas and event system,
// a keyboard and mouse, the settings in an in-memory store, and every static hub cleared.
// The world goes before the settings records, which its components listen to.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/GameManager.h"
#include "core/ISceneFlow.h"
#include "shell/localization/LanguageManager.h"
#include "shell/panels/PanelsHandlerEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "shell/settings/GameSetting.h"
#include "tests/engine/ui/UiTestScene.h"

namespace coretest {

// A scene flow that counts what the screens ask of it.
class FakeSceneFlow : public engine::Component, public ISceneFlow {
public:
    int restarts = 0, returns = 0;
    void RestartLevel() override { ++restarts; }
    void ReturnToLevelSelection() override { ++returns; }
};


class CoreUiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStatics();
        ui.emplace();
        input = std::make_unique<engine::input::InputSystem>(ui->world);
    }
    void TearDown() override {
        input.reset();
        ui.reset();
        ResetStatics();
    }
    static void ResetStatics() {
        engine::PlayerPrefs::Close();
        GameSetting::Reset();
    }

    engine::World& world() { return ui->world; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) ui->world.Step(1.0f / 60);
    }
    // The back key (Escape), held for one frame.
    void PressBack() {
        auto* keys = input->FirstDevice<engine::input::Keyboard>();
        ASSERT_NE(keys, nullptr);
        keys->SetKey(SDL_SCANCODE_ESCAPE, true);
        Step();
        keys->SetKey(SDL_SCANCODE_ESCAPE, false);
        Step();
    }
    // A tap on the centre of a UI object's rect.
    void TapOn(engine::GameObject& g) {
        ui->events->Tap(glm::vec2(engine::ui::RectTransform::Of(g).ScreenBounds().center()));
    }
    engine::ui::Button* MakeButton(const std::string& name, engine::GameObject* parent = nullptr,
                                   glm::vec2 position = {0, 0}) {
        return ui->Box(name, parent, position, {80, 40})->AddComponent<engine::ui::Button>();
    }

    std::optional<uitest::UiScene> ui;
    std::unique_ptr<engine::input::InputSystem> input;
};

}  // namespace coretest
