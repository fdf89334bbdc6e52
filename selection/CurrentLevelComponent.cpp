/*
 * Listens for the loading panel's event only while enabled; each raise asks TargetLevel() for a
 * position and passes it to autoScroll.
 */
#include "selection/CurrentLevelComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "menu/MainMenuCommunicator.h"
#include "menu/ProgressComponent.h"
#include "progression/LevelUnlockManager.h"

namespace Script::LicenseLevel {

void CurrentLevelComponent::OnEnable() {
    // The guard keeps a single subscription, so one event scrolls once.
    if (!panelSubscription_)
        panelSubscription_ =
            ProgressComponent::onLoadingPanelDeactivate().Subscribe([this] { ScrollToCurrentLevel(); });
}

void CurrentLevelComponent::OnDisable() {
    // The callback captures this, so the subscription must end before the component goes.
    panelSubscription_.Reset();
}

int CurrentLevelComponent::TargetLevel() {
    if (!MainMenuCommunicator::LaskUnlockedLevel()) return MainMenuCommunicator::LeveltoLoad();
    LevelUnlockManager* manager = LevelUnlockManager::Instance();
    // A missing manager and a manager without an unlocked level both give an empty reference, and
    // so -1.
    const LevelUnlockManager::LevelRef level = manager ? manager->GetCurrentUnlockedLevel() : LevelUnlockManager::LevelRef{};
    return level ? level->levelIndex : -1;
}

void CurrentLevelComponent::ScrollToCurrentLevel() {
    if (autoScroll) autoScroll->ScrollTo(TargetLevel());
}

void CurrentLevelComponent::Describe(engine::Fields<CurrentLevelComponent>& f) {
    f("autoScroll", &CurrentLevelComponent::autoScroll);
}

ZEN_COMPONENT(CurrentLevelComponent);

}  // namespace Script::LicenseLevel
