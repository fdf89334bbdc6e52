#pragma once
// A game scene built in code for the level-loading, checkpoint and result-screen tests: the level
// services and the player's test car of rules_test::LevelTestScene, one state of licence levels
// over a fresh in-memory store with a level unlock manager, and the level chosen the way the
// level screen chooses it (the state's id stored, the level selected on the shared state record).
// Components are created in the order a scene file would list them; the first frame runs every
// Start.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "progression/LevelSetter.h"
#include "progression/LevelStateData.h"
#include "progression/LevelUnlockManager.h"
#include "progression/MenuHandOver.h"
#include "shell/settings/GameSetting.h"
#include "shell/save/SaveKeys.h"
#include "tests/rules/LevelTestScene.h"

namespace game_scene_test {

using Script::LicenseLevel::LevelSetter;
using Script::LicenseLevel::LevelStateData;
using Script::LicenseLevel::LevelUnlockManager;
using Script::LicenseLevel::LicenseLevelDataScriptable;
using LevelRef = LevelStateData::LevelRef;

struct LevelSpec {
    std::string name;
    int levelIndex = 0;
    bool hasCheckPoint = false;
    bool isTutorialLevel = false;
};

// Resets the process-wide services before the scene's world exists and after it is gone.
struct FreshServices {
    FreshServices() { Reset(); }
    ~FreshServices() { Reset(); }
    static void Reset() {
        engine::PlayerPrefs::Close();  // a fresh, empty in-memory store
        GameSetting::Reset();
    }
};

class GameSceneTest : public ::testing::Test, private FreshServices, public rules_test::LevelTestScene {
protected:
    // The manager comes first in the scene, so it is created before any level component; its
    // object stays inactive until MakeState has given it its states, as a scene file would have.
    GameSceneTest() : manager(InactiveManager(world)) {}

    // One state "Delhi" with these levels (in play order), the first open by default.
    std::shared_ptr<LevelStateData> MakeState(const std::vector<LevelSpec>& levels) {
        auto s = std::make_shared<LevelStateData>();
        s->stateName = "Delhi";
        s->id = 0;
        for (const LevelSpec& spec : levels) {
            auto level = std::make_shared<LicenseLevelDataScriptable>();
            level->levelName = spec.name;
            level->levelIndex = spec.levelIndex;
            level->hasCheckPoint = spec.hasCheckPoint;
            level->isTutorialLevel = spec.isTutorialLevel;
            s->levelInfos.emplace_back(level);
        }
        s->defaultUnlockedLevels.push_back(s->levelInfos.front());
        state = s;
        manager->levelInfos = {LevelUnlockManager::StateRef(state)};
        manager->gameObject().SetActive(true);  // created now: it takes the stored state
        return s;
    }
    // The level screen's choice of the level at `position`.
    void Choose(std::size_t position) {
        engine::PlayerPrefs::SetInt(SaveKeys::SelectedState, state->id);
        state->SelectCurrentLevel(state->levelInfos[position]);
    }
    LevelRef Level(std::size_t position) const { return state->levelInfos[position]; }

    // The four levels the result screens are tried on (a tutorial first, checkpoints in the last
    // two), each played in build index 2, with the scene loads recorded in `loaded` instead of built.
    void MakeResultScreenLevels() {
        MakeState({{"Open Ground", 0, false, true},
                   {"Market Road", 1},
                   {"Ring Road", 2, true},
                   {"Final", 3, true}});
        world.SetBuildList({"Splash_template", "Main_Menu_template", "gameScene"});
        world.SetSceneBuilder([this](const std::string& name, engine::World&, engine::Scene&) {
            loaded.push_back(name);
            return true;
        });
        for (std::size_t i = 0; i < state->levelInfos.size(); ++i) Level(i)->sceneToLoad = 2;
    }

    LevelUnlockManager* manager = nullptr;
    std::vector<std::string> loaded;  // scenes asked for, once MakeResultScreenLevels ran
    std::shared_ptr<LevelStateData> state;

private:
    static LevelUnlockManager* InactiveManager(engine::World& w) {
        engine::GameObject* g = w.CreateObject("LevelUnlockManager");
        g->SetActive(false);
        return g->AddComponent<LevelUnlockManager>();
    }
};

}  // namespace game_scene_test
