/*
 * Keeps one tab of a set active. Awake picks the default panel and wires the clicks, Start sets
 * the opening state directly on the game objects, and later changes go through ActivatePanel and
 * the panels' own callbacks.
 */
#include "menu/MenuController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "menu/MenuPanel.h"

void MenuController::Awake() {
    if (!current_) current_ = defaultPanel.Get();
    for (const auto& ref : panels) {
        MenuPanel* panel = ref.Get();
        engine::ui::Button* button = panel ? panel->buttonView.Get() : nullptr;
        if (!button) continue;
        // The click keeps a Ref and resolves it when it fires, so a panel that is gone by then is
        // skipped.
        engine::Ref<MenuPanel> target(panel);
        bindings_ += button->onClick.Subscribe([this, target] {
            if (MenuPanel* p = target.Get()) ActivatePanel(p);
        });
    }
}

void MenuController::OnDestroy() {
    bindings_.Clear();
}

void MenuController::Start() {
    MenuPanel* first = current_.Get();
    for (const auto& ref : panels)
        if (MenuPanel* p = ref.Get(); p && p != first) {
            p->gameObject().SetActive(false);
            p->SetButtonSelected(false);
        }
    if (first) {
        first->gameObject().SetActive(true);
        first->SetButtonSelected(true);
    }
}

void MenuController::ActivatePanel(MenuPanel* panel) {
    onPanelActivate.Invoke();
    // Activating the current panel again takes it through deactivation and back.
    if (MenuPanel* old = current_.Get()) {
        old->OnDeactivate();
        old->SetButtonSelected(false);
    }
    current_ = panel;
    // A null panel is accepted: the old one has been left and no tab is current.
    if (!panel) return;
    panel->OnActivate();
    panel->SetButtonSelected(true);
}

void MenuController::Describe(engine::Fields<MenuController>& f) {
    f("defaultPanel", &MenuController::defaultPanel);
    f("panels", &MenuController::panels);
    f("onPanelActivate", &MenuController::onPanelActivate);
}

ZEN_COMPONENT(MenuController);
