#pragma once
// States and levels built in code over a fresh in-memory store, and a level unlock manager
// started the way a scene starts it. Each Run() is one scene: a new world with a new manager over
// the same (shared) state records and the same store, as after a scene load.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progression/LevelStateData.h"
#include "progression/LevelUnlockManager.h"

namespace progression_test {

using Script::LicenseLevel::LevelStateData;
using Script::LicenseLevel::LevelUnlockManager;
using Script::LicenseLevel::LicenseLevelDataScriptable;
using LevelRef = LevelStateData::LevelRef;
using StateRef = LevelUnlockManager::StateRef;

inline StateRef MakeState(const std::string& name, int id, const std::vector<std::string>& levels,
                          const std::vector<int>& defaultUnlocked = {0}, bool unlocked = false) {
    auto state = std::make_shared<LevelStateData>();
    state->stateName = name;
    state->id = id;
    state->isStateUnlocked = unlocked;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        auto level = std::make_shared<LicenseLevelDataScriptable>();
        level->levelName = levels[i];
        level->levelIndex = static_cast<int>(i);
        state->levelInfos.emplace_back(level);
    }
    for (int p : defaultUnlocked)
        state->defaultUnlockedLevels.push_back(state->levelInfos[static_cast<std::size_t>(p)]);
    return StateRef(state);
}

class ProgressionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Close();  // a fresh, empty in-memory store
    }
    void TearDown() override {
        manager = nullptr;
        world.reset();
        engine::PlayerPrefs::Close();
    }

    // Builds a scene with a manager over `states` (wired before it is created, as a scene file
    // does) and runs its first frame.
    LevelUnlockManager& Run() {
        manager = nullptr;
        world.reset();
        world.emplace();
        world->BeginBatch();
        manager = world->CreateObject("LevelUnlockManager")->AddComponent<LevelUnlockManager>();
        manager->levelInfos = states;
        world->EndBatch();
        world->Step(1.0f / 60);
        return *manager;
    }

    static bool Unlocked(const LevelRef& level) { return level->GetSave().levelUnlocked; }
    // Which levels of a state are unlocked, as a string of 0/1 by position.
    static std::string Pattern(const StateRef& state) {
        std::string p;
        for (const LevelRef& level : state->levelInfos) p += Unlocked(level) ? '1' : '0';
        return p;
    }

    std::vector<StateRef> states;
    std::optional<engine::World> world;
    LevelUnlockManager* manager = nullptr;
};

}  // namespace progression_test
