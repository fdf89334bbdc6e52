/*
 * Opens and closes the pause panel and decides when the back key may do so. Awake wires the pause
 * button and the back-key request to the pausing methods, while Start and Update keep trying to
 * attach to the level's event hubs. Those hubs drive levelOver_, which blocks the back key between
 * a level outcome and a reset. The last lines register Pause and UnPause by name.
 */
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
    // Without a pause button neither the click nor the back key is bound.
    if (!pauseButton) return;
    const ICurrentLevelInfo* level = engine::FindObjectOfType<ICurrentLevelInfo>(true);
    if (level && level->IsTutorialLevel()) {
        // Returning here also leaves the back key unbound, so it cannot pause a tutorial level.
        pauseButton->SetActive(false);
        return;
    }
    if (auto* button = pauseButton->GetComponent<engine::ui::Button>())
        bindings_ += button->onClick.Subscribe([this] { Pause(); });
    bindings_ += PanelsHandlerEvent::OnRequestExitPanelOpen().Subscribe([this] { OnBackKeyWithNoPanelOpen(); });
}

void ControlUIShowComponent::Start() { SubscribeToLevel(); }

void ControlUIShowComponent::Update() {
    // The level's event hubs may join after this screen (a scene built in pieces).
    if (!outcomeLink_ || !resetLink_) SubscribeToLevel();
}

// Safe to repeat: each hub is subscribed to only while its link is empty, so the two may turn up
// in different frames.
void ControlUIShowComponent::SubscribeToLevel() {
    if (auto* outcome = GlobalTrafficRuleEventHandler::Instance(); outcome && !outcomeLink_) {
        // The outcome value is ignored; success and failure alike mark the level as over.
        outcomeLink_ = outcome->onLevelCompleteInstant.Subscribe([this](EGameState) { levelOver_ = true; });
    }
    if (auto* events = GameEvent::Instance(); events && !resetLink_) {
        resetLink_ = events->onResetLevelEvent.Subscribe([this] { levelOver_ = false; });
    }
}

void ControlUIShowComponent::OnDestroy() {
    // All these listeners capture this, so they are dropped before the component goes away.
    bindings_.Clear();
    outcomeLink_.Reset();
    resetLink_.Reset();
}

void ControlUIShowComponent::OnBackKeyWithNoPanelOpen() {
    engine::GameObject* pauseButton = gamePauseBtn.Get();
    // A hidden button counts as pausing being unavailable, even when only a parent object is
    // inactive.
    if (levelOver_ || GameManager::IsGamePaused() || !pauseButton || !pauseButton->activeInHierarchy()) return;
    Pause();
}

void ControlUIShowComponent::Pause() {
    GameManager::Pause(true);
    if (engine::GameObject* panel = gamePausePanel.Get()) panel->SetActive(true);
}

void ControlUIShowComponent::UnPause() {
    // The game resumes even if the panel is unset or already closed; only the closing step is
    // skipped.
    GameManager::Pause(false);
    engine::GameObject* panel = gamePausePanel.Get();
    if (!panel || !panel->activeSelf()) return;
    // A tweened panel that is disabled could not be relied on to animate, so it is switched off
    // directly like a plain one.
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
// The initializer of this constant performs the registration during static initialization, before
// any instance is needed.
const bool registered = [] {
    engine::MethodRegistry::Register("ControlUIShowComponent", "Pause", &ControlUIShowComponent::Pause);
    engine::MethodRegistry::Register("ControlUIShowComponent", "UnPause", &ControlUIShowComponent::UnPause);
    return true;
}();
}  // namespace
