/*
 * Rebuilds the whole list on each Build(): it clears the container, spawns and initialises a card
 * per level in the manager's order, then raises onListBuilt.
 */
#include "selection/LevelLister.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "progression/LevelUnlockManager.h"
#include "selection/CardSpawner.h"
#include "selection/LevelSelectionUI.h"

namespace Script::LicenseLevel {

void LevelLister::Build() {
    // Without a container nothing is built and onListBuilt is not raised.
    if (!levelUISpawnParent) {
        engine::Log::Error("LevelLister on '{}' has no card container (levelUISpawnParent)", name());
        return;
    }
    CardSpawner::Clear(*levelUISpawnParent);
    if (LevelUnlockManager* manager = LevelUnlockManager::Instance())
        for (const LevelUnlockManager::LevelRef& level : manager->GetAllLevelInfos()) {
            if (!level) continue;
            if (auto* card = CardSpawner::SpawnCard<LevelSelectionUI>(levelCardTemplate, *levelUISpawnParent))
                card->Init(level);
        }
    // Raised even when no manager exists and the list is empty, so listeners must cope with zero
    // cards.
    onListBuilt.Raise();
}

void LevelLister::Describe(engine::Fields<LevelLister>& f) {
    f("levelCardTemplate", &LevelLister::levelCardTemplate);
    f("levelUISpawnParent", &LevelLister::levelUISpawnParent);
}

ZEN_COMPONENT(LevelLister);

}  // namespace Script::LicenseLevel
