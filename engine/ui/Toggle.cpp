/*
 * Holds one on/off state and carries each change to the group, the graphic and the listeners.
 * Clicks and both setters end in Set, which may refuse; the group switches its other toggles off
 * directly, without Set. A toggle is in its group's list only while enabled, so a disabled one
 * neither blocks nor is switched by the others.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) g->Register(*this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.Get()) g->Unregister(*this);
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* g) {
    // Leaves the old group first, so it is never listed in two. Joining while on switches the new
    // group's other toggles off.
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = g;
    if (g && isActiveAndEnabled()) {
        g->Register(*this);
        if (isOn_) g->NotifyToggleOn(*this);
    }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = group_.Get();
    if (!on && g && isActiveAndEnabled() && !g->allowSwitchOff) {
        // The group's one "on" toggle stays on unless another takes over.
        bool another = false;
        // This toggle is still on here and so is in the list itself; only a different one counts.
        for (Toggle* t : g->ActiveToggles())
            if (t != this) another = true;
        if (!another) return;
    }
    // The state is set before anyone is told, and the group settles before this toggle's own
    // listeners run, so they see the others already off.
    isOn_ = on;
    if (on && g && isActiveAndEnabled()) g->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Describe(Fields<Toggle>& f) {
    f.Inherit<Selectable>();
    f("isOn", &Toggle::isOn_);
    f("graphic", &Toggle::graphic);
    f("group", &Toggle::group_);
    f("onValueChanged", &Toggle::onValueChanged);
}

ZEN_COMPONENT(Toggle);

}  // namespace engine::ui
