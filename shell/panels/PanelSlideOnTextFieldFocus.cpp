/*
 * Slides a panel between two anchored positions when the application's focus changes.
 * OnApplicationFocus chooses the target from the new focus and the field's state, and MoveTo
 * replaces a running slide with one to that target.
 */
#include "shell/panels/PanelSlideOnTextFieldFocus.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

void PanelSlideOnTextFieldFocus::Awake() {
    if (auto* rect = GetComponent<engine::ui::RectTransform>()) initialPosition = rect->anchoredPosition();
}

bool PanelSlideOnTextFieldFocus::KeyboardVisible() const {
    const engine::ui::InputField* field = InputField.Get();
    return field && field->isActiveAndEnabled() && field->isFocused();
}

void PanelSlideOnTextFieldFocus::OnApplicationFocus(bool focused) {
    if (!isActiveAndEnabled()) return;
    // The two remaining cases, focus gained with the field focused and focus lost without it,
    // leave the panel and a running slide alone.
    const bool keyboard = KeyboardVisible();
    if (focused && !keyboard)
        MoveTo(initialPosition);
    else if (!focused && keyboard)
        MoveTo(finalPosition);
}

void PanelSlideOnTextFieldFocus::MoveTo(glm::vec2 target) {
    auto* rect = GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    engine::tween::Tweens::Kill(*rect);  // a slide still running ends where it is
    // A negative animationTime counts as 0. The tween is given rect as its target, the same object
    // the Kill above names when the next slide starts.
    engine::ui::UiTweens::AnchorPos(*rect, target, std::max(animationTime, 0.0f))
        .SetEase(ease)
        .SetUpdate(true)
        .SetTarget(rect)
        .OnComplete([rect, target] { rect->SetAnchoredPosition(target); });
}

void PanelSlideOnTextFieldFocus::Describe(engine::Fields<PanelSlideOnTextFieldFocus>& f) {
    f("finalPosition", &PanelSlideOnTextFieldFocus::finalPosition);
    f("animationTime", &PanelSlideOnTextFieldFocus::animationTime);
    f("ease", &PanelSlideOnTextFieldFocus::ease);
    f("InputField", &PanelSlideOnTextFieldFocus::InputField);
}

ZEN_COMPONENT(PanelSlideOnTextFieldFocus);
