#pragma once
// LevelSelection: the level the player chose to drive, as one record handed to the game scene's
// load. Whoever starts a level builds it (the level card, the result screens' retry and next
// level, `zentaro sim`/`zentaro play --state --level`) and asks for the level's scene with it;
// the scene loader carries it with the request into the new scene (Scene::loadArgument), and
// the level setter reads it once while the scene is created. Everything else in the game scene
// asks the level setter, so the choice travels in one direction and is not pulled back from the
// menu's statics or the progression service.
//
// The level record is what the game scene reads (levelIndex picks the layout and the spawn
// point; hasCheckPoint, isTutorialLevel, the name and the stored save follow from it); the state
// is the one whose progress the level advances. The vehicle is not part of it: the garage's
// choice is a standing setting of its own service, which lives across scene loads.

#include "engine/core/Assets.h"
#include "progression/LevelStateData.h"

namespace Script::LicenseLevel {

struct LevelSelection {
    engine::AssetRef<LevelStateData> state;
    LevelStateData::LevelRef level;

    // A level was chosen.
    explicit operator bool() const { return static_cast<bool>(level); }
    // The same state and level (by record).
    bool operator==(const LevelSelection& o) const {
        return state.Get() == o.state.Get() && level.Get() == o.level.Get();
    }

    // The level after this one in its state, or this very level again at the end of the state
    // (the result screen's "next level" replays the last level, as the state's SwitchNextLevel
    // keeps its selection there).
    LevelSelection Next() const;
};

}  // namespace Script::LicenseLevel
