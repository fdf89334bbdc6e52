#include "progression/LevelSetter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "progression/CurrentLevel.h"

namespace Script::LicenseLevel {

void LevelSetter::Awake() {
    if (const auto level = CurrentLevel::Get())
        receivedLevelID = level->levelIndex;
    else
        engine::Log::Warning(
            "LevelSetter on '{}': no level is selected, so layout {} is built; choose a level on the level "
            "screen (or give `zentaro sim` a --state and a --level)",
            name(), receivedLevelID);
    if (!engine::ClaimServiceSlot(*this)) engine::Destroy(this);
}

void LevelSetter::Describe(engine::Fields<LevelSetter>& f) {
    f("receivedLevelID", &LevelSetter::receivedLevelID);
    f("index", &LevelSetter::index);
}

ZEN_COMPONENT(LevelSetter);

}  // namespace Script::LicenseLevel
