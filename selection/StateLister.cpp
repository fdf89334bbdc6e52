/*
 * Fills the container with a card for each non-null state and keeps the highlighter's card list in
 * step with it. Build empties both, then walks the manager's levelInfos in order, spawning,
 * registering and initialising the cards. A pick comes back through the callback given to Init,
 * after the card has asked the manager to select its state, so OpenLevelSelection can rebuild the
 * level list straight away.
 */
#include "selection/StateLister.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "progression/LevelUnlockManager.h"
#include "selection/CardSpawner.h"
#include "selection/StateSelectionUI.h"

namespace Script::LicenseLevel {

void StateLister::Start() {
    if (selectedCardHighlighter) selectedCardHighlighter->GeneratedCardFiller.clear();
    Build();
}

void StateLister::Build() {
    if (!spawnParent) {
        engine::Log::Error("StateLister on '{}' has no card container (spawnParent)", name());
        return;
    }
    // Both the container and the highlighter's list are emptied before the manager is looked up,
    // so without a manager no old cards are left behind.
    CardSpawner::Clear(*spawnParent);
    if (selectedCardHighlighter) selectedCardHighlighter->GeneratedCardFiller.clear();
    LevelUnlockManager* manager = LevelUnlockManager::Instance();
    if (!manager) return;
    for (const LevelUnlockManager::StateRef& state : manager->levelInfos) {
        if (!state) continue;
        auto* card = CardSpawner::SpawnCard<StateSelectionUI>(stateCardTemplate, *spawnParent);
        if (!card) continue;
        if (selectedCardHighlighter) selectedCardHighlighter->GeneratedCardFiller.emplace_back(card);
        card->Init(state, [this] { OpenLevelSelection(); });
    }
}

void StateLister::OpenLevelSelection() {
    // Scene-wide lookups: the two screens are separate prefabs inside the menu's views.
    if (!mainMenuFlow) mainMenuFlow = engine::FindObjectOfType<MainMenuFlow>(true);
    // What is found is kept in the field, so later picks search again only while it is unset.
    if (!levelLister) levelLister = engine::FindObjectOfType<LevelLister>(true);
    if (mainMenuFlow)
        mainMenuFlow->OpenPanel(EUIName::LevelSelection);
    else
        engine::Log::Warning("StateLister on '{}' finds no MainMenuFlow to open the level screen", name());
    // Reached even when no MainMenuFlow was found, so the list follows the pick whether or not the
    // panel opened.
    if (levelLister) levelLister->Build();
}

void StateLister::Describe(engine::Fields<StateLister>& f) {
    f("stateCardTemplate", &StateLister::stateCardTemplate);
    f("spawnParent", &StateLister::spawnParent);
    f("mainMenuFlow", &StateLister::mainMenuFlow);
    f("levelLister", &StateLister::levelLister);
    f("selectedCardHighlighter", &StateLister::selectedCardHighlighter);
}

ZEN_COMPONENT(StateLister);

}  // namespace Script::LicenseLevel
