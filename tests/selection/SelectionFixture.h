#pragma once
// A headless main-menu corner for the selection screens: a 1280x720 canvas with an event system,
// an in-memory store, states and levels built in code, a level unlock manager over them (set up
// as a scene sets it up), and the real screen and card prefabs from content/. Every static hub
// the screens touch is cleared before and after each case.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Content.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuCommunicator.h"
#include "menu/ProgressComponent.h"
#include "menu/SceneLoader.h"
#include "progression/LevelUnlockManager.h"
#include "selection/GameStartSaver.h"
#include "selection/LevelLister.h"
#include "selection/LevelSelectionUI.h"
#include "selection/StateSelectionUI.h"
#include "tests/engine/ui/UiTestScene.h"

namespace selection_test {

using namespace Script::LicenseLevel;
using LevelRef = LevelUnlockManager::LevelRef;
using StateRef = LevelUnlockManager::StateRef;

// A state whose levels are named `levels` (level i has layout i and picture "pictures/<name>/i").
inline StateRef MakeState(const std::string& name, int id, const std::vector<std::string>& levels,
                          const std::vector<int>& defaultUnlocked = {0}, bool unlocked = true) {
    auto state = std::make_shared<LevelStateData>();
    state->stateName = name;
    state->id = id;
    state->icon = "pictures/" + name;
    state->isStateUnlocked = unlocked;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        auto level = std::make_shared<LicenseLevelDataScriptable>();
        level->levelName = levels[i];
        level->levelIndex = static_cast<int>(i);
        level->sceneToLoad = 2;
        level->levelImage = "pictures/" + name + "/" + std::to_string(i);
        state->levelInfos.emplace_back(level);
    }
    for (int p : defaultUnlocked) state->defaultUnlockedLevels.push_back(state->levelInfos[static_cast<std::size_t>(p)]);
    return StateRef(state);
}

class SelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStatics();
        engine::AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR);
        ui.emplace(1280, 720);
    }
    void TearDown() override {
        ui.reset();
        ResetStatics();
    }
    static void ResetStatics() {
        engine::PlayerPrefs::Close();  // a fresh, empty in-memory store
    }

    // The scene's level unlock manager over `states`, wired before it is created.
    LevelUnlockManager& StartManager() {
        ui->world.BeginBatch();
        manager = ui->world.CreateObject("LevelUnlockManager")->AddComponent<LevelUnlockManager>();
        manager->levelInfos = states;
        ui->world.EndBatch();
        return *manager;
    }
    // A screen prefab under `parent` (the canvas by default).
    engine::GameObject* Screen(const std::string& prefab, engine::GameObject* parent = nullptr) {
        return engine::Content::Instantiate(prefab, {}, {1, 0, 0, 0}, &(parent ? parent : ui->root)->transform());
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) ui->world.Step(1.0f / 60);
    }
    void Tap(engine::GameObject& g) {
        ui->events->Tap(glm::vec2(engine::ui::RectTransform::Of(g).ScreenBounds().center()));
    }
    // Live cards in creation order (cards on a hidden screen too, with includeInactive).
    template <typename T>
    std::vector<T*> Cards(bool includeInactive = false) const {
        return ui->world.FindObjectsOfType<T>(includeInactive);
    }
    static std::string TextOf(engine::ui::Text* t) { return t ? t->text : std::string("<no label>"); }
    static void SetProgress(const LevelRef& level, bool unlocked, int stars) {
        LevelSave save = level->GetSave();
        save.levelUnlocked = unlocked;
        save.totalStars = stars;
        save.Save();
    }

    std::optional<uitest::UiScene> ui;
    std::vector<StateRef> states;
    LevelUnlockManager* manager = nullptr;
};

}  // namespace selection_test
