#pragma once
// LevelSetter: holds the layout number of the level the game scene builds. When it is created it
// takes the levelIndex of the selected level (CurrentLevel); the level group of that number is
// activated on the first frame (LevelIndexChecker), and the star clock and the parking
// controller read the number when the course ends.
//
// The first setter to be created is the instance; a later one removes itself.

#include "core/ILevelIdSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Services.h"

namespace Script::LicenseLevel {

class LevelSetter : public engine::Component, public ILevelIdSource {
public:
    // Layout number of the loaded level.
    int receivedLevelID = 0;
    // A designer's override, applied by SetIndex.
    int index = 0;

    static LevelSetter* GetInstance() { return engine::FindServiceSlot<LevelSetter>(); }

    // receivedLevelID = index.
    void SetIndex() { receivedLevelID = index; }
    int GetReceivedLevelID() const override { return receivedLevelID; }

    void Awake() override;

    static void Describe(engine::Fields<LevelSetter>& f);

private:
};

}  // namespace Script::LicenseLevel
