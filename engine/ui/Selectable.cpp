/*
 * Turns pointer, selection and interactability changes into one visible state and fades the target
 * graphic to its colour. The event handlers update their flag and call RefreshState, which picks
 * the state by priority, starts the fade and tells subclasses through StateChanged. Update repeats
 * the check while the world is presenting, to catch causes that raise no event here, such as a
 * change in a canvas group above. The selected object is held by the EventSystem; hasSelection_
 * follows its callbacks and is cleared on disable.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

void ColorBlock::Describe(Fields<ColorBlock>& f) {
    f("normalColor", &ColorBlock::normalColor);
    f("highlightedColor", &ColorBlock::highlightedColor);
    f("pressedColor", &ColorBlock::pressedColor);
    f("selectedColor", &ColorBlock::selectedColor);
    f("disabledColor", &ColorBlock::disabledColor);
    f("colorMultiplier", &ColorBlock::colorMultiplier);
    f("fadeDuration", &ColorBlock::fadeDuration);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshState(true); }

void Selectable::OnDisable() {
    pointerInside_ = pointerDown_ = false;
    if (hasSelection_) {
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
            es->SetSelectedGameObject(nullptr);
        // Cleared here as well, since there may be no EventSystem or it may already hold another
        // object.
        hasSelection_ = false;
    }
    RefreshState(true);
}

void Selectable::Update() {
    // The polled state only tints the target graphic (events change it at once): nothing to do
    // when nothing is drawn.
    if (!gameObject().world().presenting()) return;
    RefreshState(false);
}

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    if (!on && hasSelection_) {
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    RefreshState(false);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

// The order of the tests is the priority: a selected control under the pointer shows Selected, not
// Highlighted, and a disabled one ignores the other flags.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// An unchanged state returns early, so polling doesn't restart the fade, and edits to colors show
// only at the next state change or instant refresh. An instant call reapplies the tint regardless,
// but StateChanged runs only on the first call or a real change.
void Selectable::RefreshState(bool instant) {
    const SelectionState s = isActiveAndEnabled() ? currentSelectionState() : SelectionState::Normal;
    if (shown_ && s == shownState_ && !instant) return;
    const bool changed = !shown_ || s != shownState_;
    shown_ = true;
    shownState_ = s;
    if (transition == Transition::ColorTint) {
        if (Graphic* g = targetGraphic.Get()) {
            glm::vec4 c = colors.normalColor;
            switch (s) {
                case SelectionState::Highlighted: c = colors.highlightedColor; break;
                case SelectionState::Pressed: c = colors.pressedColor; break;
                case SelectionState::Selected: c = colors.selectedColor; break;
                case SelectionState::Disabled: c = colors.disabledColor; break;
                case SelectionState::Normal: break;
            }
            // The multiplier scales alpha as well: the default disabled alpha of 0.5 becomes 1
            // with a multiplier of 2.
            g->CrossFadeColor(c * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true, true);
        }
    }
    if (changed) StateChanged(s);
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    if (IsInteractable()) Select();
    // Recorded even when the control isn't interactable; the Disabled state hides it until that
    // changes.
    pointerDown_ = true;
    RefreshState(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    pointerDown_ = false;
    RefreshState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    RefreshState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    RefreshState(false);
}

void Selectable::OnSelect() {
    hasSelection_ = true;
    RefreshState(false);
}

void Selectable::OnDeselect() {
    hasSelection_ = false;
    RefreshState(false);
}

void Selectable::Describe(Fields<Selectable>& f) {
    f("interactable", &Selectable::interactable_);
    f("transition", &Selectable::transition);
    f("colors", &Selectable::colors);
    f("targetGraphic", &Selectable::targetGraphic);
}

}  // namespace engine::ui
