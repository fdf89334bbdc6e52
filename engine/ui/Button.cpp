/*
 * Turns a left click, or a direct Press call, into onClick, provided the button is active, enabled
 * and interactable at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::Describe(Fields<Button>& f) {
    f.Inherit<Selectable>();
    f("onClick", &Button::onClick);
}

ZEN_COMPONENT(Button);

}  // namespace engine::ui
