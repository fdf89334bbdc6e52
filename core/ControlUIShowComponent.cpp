#include "core/ControlUIShowComponent.h"

#include "core/GameEvent.h"
#include "core/GameManager.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "shell/panels/PanelsHandlerEvent.h"
#include "core/ICurrentLevelInfo.h"
#include "shell/panels/TweenedPanel.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

void ControlUIShowComponent::Awake() {
    engine::GameObject* pauseButton = gamePauseBtn.Get();
    if (!pauseButton) return;
    const ICurrentLevelInfo* level = engine::FindObjectOfType<ICurrentLevelInfo>(true);
    if (level && level->IsTutorialLevel()) {
        pauseButton->SetActive(false);
        return;
    }
    if (auto* button = pauseButton->GetComponent<engine::ui::Button>())
        bindings_.Add(*button, button->onClick, [this] { Pause(); });
    bindings_.Add(PanelsHandlerEvent::OnRequestExitPanelOpen(), [this] { OnBackKeyWithNoPanelOpen(); });
}

void ControlUIShowComponent::Start() { SubscribeToLevel(); }

void ControlUIShowComponent::Update() {
    // The level's event hubs may join after this screen (a scene built in pieces).
    if (!outcomeSource_ || !resetSource_) SubscribeToLevel();
}

void ControlUIShowComponent::SubscribeToLevel() {
    if (auto* outcome = GlobalTrafficRuleEventHandler::Instance(); outcome && !outcomeSource_) {
        outcomeSource_ = outcome;
        outcomeToken_ = outcome->onLevelCompleteInstant.Add([this](EGameState) { levelOver_ = true; });
    }
    if (auto* events = GameEvent::Instance(); events && !resetSource_) {
        resetSource_ = events;
        resetToken_ = events->onResetLevelEvent.Add([this] { levelOver_ = false; });
    }
}

void ControlUIShowComponent::OnDestroy() {
    bindings_.Release();
    // The level's event hubs may already be gone when the scene is torn down.
    if (auto* outcome = dynamic_cast<GlobalTrafficRuleEventHandler*>(outcomeSource_.Get()))
        outcome->onLevelCompleteInstant.Remove(outcomeToken_);
    if (auto* events = dynamic_cast<GameEvent*>(resetSource_.Get())) events->onResetLevelEvent.Remove(resetToken_);
}

void ControlUIShowComponent::OnBackKeyWithNoPanelOpen() {
    engine::GameObject* pauseButton = gamePauseBtn.Get();
    if (levelOver_ || GameManager::IsGamePaused() || !pauseButton || !pauseButton->activeInHierarchy()) return;
    Pause();
}

void ControlUIShowComponent::Pause() {
    GameManager::Pause(true);
    if (engine::GameObject* panel = gamePausePanel.Get()) panel->SetActive(true);
}

void ControlUIShowComponent::UnPause() {
    GameManager::Pause(false);
    engine::GameObject* panel = gamePausePanel.Get();
    if (!panel || !panel->activeSelf()) return;
    if (auto* tweened = panel->GetComponent<TweenedPanel>(); tweened && tweened->isActiveAndEnabled())
        tweened->ClosedWithButtonClick();
    else
        panel->SetActive(false);
}

void ControlUIShowComponent::Describe(engine::Fields<ControlUIShowComponent>& f) {
    f("gamePauseBtn", &ControlUIShowComponent::gamePauseBtn);
    f("gamePausePanel", &ControlUIShowComponent::gamePausePanel);
}

ZEN_COMPONENT(ControlUIShowComponent);

namespace {
const bool registered = [] {
    engine::MethodRegistry::Register("ControlUIShowComponent", "Pause", &ControlUIShowComponent::Pause);
    engine::MethodRegistry::Register("ControlUIShowComponent", "UnPause", &ControlUIShowComponent::UnPause);
    return true;
}();
}  // namespace
