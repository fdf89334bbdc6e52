#pragma once
// LevelSetter: the game scene's holder of the level it plays. When it is created it reads, once,
// the LevelSelection that the scene's load was handed (the level card's pick, the result
// screen's retry or next level, `zentaro sim`/`play --state --level`), tells the scene's level
// unlock manager that this is the level being played, and takes the level's levelIndex as the
// layout number: the level group of that number is activated on the first frame
// (LevelIndexChecker), and the star clock and the parking controller read the number when the
// course ends. The game scene's other parts ask Playing() for the level record.
//
// A game scene loaded without a selection (opened straight by name, or a test scene built in
// code) plays what the progression records hold: the level selected on the manager's current
// state, which is where the menu leaves its choice as well.
//
// The first setter to be created is the instance; a later one removes itself.

#include "core/ILevelIdSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "progression/LevelSelection.h"
#include "engine/core/Services.h"

namespace Script::LicenseLevel {

class LevelSetter : public engine::Component, public ILevelIdSource {
public:
    // Layout number of the loaded level.
    int receivedLevelID = 0;
    // A designer's override, applied by SetIndex.
    int index = 0;

    static LevelSetter* GetInstance() { return engine::FindServiceSlot<LevelSetter>(); }

    // The level this game scene plays: the instance's selection. A scene without a level setter
    // (a part of a level tried on its own) plays the progression records' current selection.
    static LevelSelection Playing();

    // What this setter read when it was created; empty when no level was chosen at all.
    const LevelSelection& selection() const { return selection_; }

    // receivedLevelID = index.
    void SetIndex() { receivedLevelID = index; }
    int GetReceivedLevelID() const override { return receivedLevelID; }

    void Awake() override;

    static void Describe(engine::Fields<LevelSetter>& f);

private:
    LevelSelection selection_;
};

}  // namespace Script::LicenseLevel
