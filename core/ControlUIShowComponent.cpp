#include "core/ControlUIShowComponent.h"

#include "core/GameManager.h"
#include "core/ICurrentLevelInfo.h"
#include "core/TweenedPanel.h"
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
}

void ControlUIShowComponent::OnDestroy() {
    bindings_.Release();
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
    engine::MethodRegistry::Register(
        "ControlUIShowComponent", "Pause",
        [](engine::Component& c, const nlohmann::json&) { static_cast<ControlUIShowComponent&>(c).Pause(); });
    engine::MethodRegistry::Register("ControlUIShowComponent", "UnPause",
                                     [](engine::Component& c, const nlohmann::json&) {
                                         static_cast<ControlUIShowComponent&>(c).UnPause();
                                     });
    return true;
}();
}  // namespace
