#pragma once
// A headless world with the game's build list of four scenes built by code (each scene gets one
// root object, "<scene>.root", plus whatever a test adds for that scene), a UI event system, and
// every process-wide value the scene flow touches cleared before and after each case. Log lines
// are captured. Frames are 1/60 s.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/localization/LanguageManager.h"
#include "shell/panels/PanelsHandlerEvent.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "menu/ApplicationExit.h"
#include "menu/ProgressComponent.h"
#include "menu/SceneLoader.h"
#include "progression/LevelUnlockManager.h"
#include "progression/MenuHandOver.h"
#include "shell/settings/GameSetting.h"
#include "shell/util/KelmoConstants.h"

namespace menutest {

inline const std::vector<std::string> kBuildList = {"Splash_template", "Main_Menu_template", "gameScene",
                                                    "Scene_Transition_template"};

class MenuFixture : public ::testing::Test {
protected:
    using SceneHook = std::function<void(engine::World&, engine::Scene&)>;

    void SetUp() override {
        ResetStatics();
        engine::ui::Canvas::SetScreenSize(1280, 720);
        engine::Log::SetCapture([this](engine::LogLevel level, std::string_view text) {
            logs.push_back({level, std::string(text)});
        });
        world = std::make_unique<engine::World>();
        world->SetBuildList(kBuildList);
        world->SetSceneBuilder([this](const std::string& name, engine::World& w, engine::Scene& scene) {
            w.CreateObject(name + ".root", &scene);
            ++builds[name];
            if (auto it = hooks.find(name); it != hooks.end()) it->second(w, scene);
            return true;
        });
    }
    void TearDown() override {
        world.reset();
        engine::Log::SetCapture(nullptr);
        ResetStatics();
    }
    static void ResetStatics() {
        engine::PlayerPrefs::Close();  // a fresh in-memory store
        GameSetting::Reset();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(1.0f / 60.0f);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Opens `scene` at once, as the program does at start-up.
    void Open(const std::string& scene) { ASSERT_TRUE(world->LoadSceneNow(scene)); }
    // A persistent object with the scene loader (as the splash scene leaves it).
    SceneLoader* MakeLoader() {
        engine::GameObject* g = world->CreateObject("SceneLoader");
        return g->AddComponent<SceneLoader>();
    }
    engine::ui::EventSystem* MakeEventSystem() {
        engine::GameObject* g = world->CreateObject("EventSystem");
        engine::DontDestroyOnLoad(g);
        return g->AddComponent<engine::ui::EventSystem>();
    }
    // A UI object under `parent`, centred on the screen point `at` (its parent being the canvas).
    engine::GameObject* UiObject(const std::string& name, engine::GameObject* parent, glm::vec2 size,
                                 glm::vec2 position = {0, 0}) {
        engine::GameObject* g = world->CreateObject(name);
        if (parent) g->transform().SetParent(&parent->transform(), false);
        engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(*g);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return g;
    }
    int Count(engine::LogLevel level, const std::string& text) const {
        int n = 0;
        for (const auto& [l, t] : logs) n += l == level && t.find(text) != std::string::npos;
        return n;
    }
    const std::string& Active() { return world->activeScene().name; }

    std::unique_ptr<engine::World> world;
    std::map<std::string, SceneHook> hooks;
    std::map<std::string, int> builds;
    std::vector<std::pair<engine::LogLevel, std::string>> logs;
};

}  // namespace menutest
