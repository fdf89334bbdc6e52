#include "progression/LevelSetter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "progression/LevelUnlockManager.h"

namespace Script::LicenseLevel {

namespace {
// The choice the progression records hold: the level selected on the manager's current state.
LevelSelection FromProgression() {
    const LevelUnlockManager* manager = LevelUnlockManager::Instance();
    return manager ? manager->CurrentSelection() : LevelSelection{};
}
}  // namespace

LevelSelection LevelSetter::Playing() {
    if (const LevelSetter* setter = GetInstance(); setter && !setter->IsBeingDestroyed())
        return setter->selection_;
    return FromProgression();
}

void LevelSetter::Awake() {
    const engine::Scene* scene = gameObject().scene();
    if (const LevelSelection* handed = scene ? scene->LoadArgument<LevelSelection>() : nullptr) {
        selection_ = *handed;
        // The scene's progression service plays this level too, so that a pass unlocks the level
        // after it and "is this a tutorial?" is answered for it.
        if (LevelUnlockManager* manager = engine::FindObjectOfType<LevelUnlockManager>(true))
            manager->PlaySelection(selection_);
    } else {
        selection_ = FromProgression();
    }
    if (selection_)
        receivedLevelID = selection_.level->levelIndex;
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
