/*
 * Switches one tab on or off and repaints its button. Showing the panel and marking the button are
 * separate calls, so a caller makes both to keep them in step.
 */
#include "menu/MenuPanel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

void MenuPanel::OnActivate() {
    // Raised before the object is switched on, so listeners run ahead of the panel's own
    // activation.
    onPanelActivate.Invoke();
    gameObject().SetActive(true);
}

void MenuPanel::OnDeactivate() {
    onPanelDeactivate.Invoke();
    gameObject().SetActive(false);
}

void MenuPanel::SetButtonSelected(bool selected) {
    buttonSelected_ = selected;
    if (ButtonView* view = buttonPanel.Get()) {
        if (selected)
            view->Select();
        else
            view->UnSelect();
    }
    // A missing button or target graphic skips only the colour; the flag and buttonPanel are
    // already updated.
    engine::ui::Button* button = buttonView.Get();
    if (!button) return;
    if (engine::ui::Graphic* look = button->targetGraphic.Get())
        look->color = selected ? selectedColor : normalColor;
}

void MenuPanel::Describe(engine::Fields<MenuPanel>& f) {
    f("buttonView", &MenuPanel::buttonView);
    f("buttonPanel", &MenuPanel::buttonPanel);
    f("selectedColor", &MenuPanel::selectedColor);
    f("normalColor", &MenuPanel::normalColor);
    f("onPanelActivate", &MenuPanel::onPanelActivate);
    f("onPanelDeactivate", &MenuPanel::onPanelDeactivate);
}

ZEN_COMPONENT(MenuPanel);
