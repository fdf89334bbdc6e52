#include "progression/ButtonUniteractable.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Script::LicenseLevel {

void ButtonUniteractable::Start() {
    group = GetComponent<engine::ui::CanvasGroup>();
}

void ButtonUniteractable::MakeButtonInteractable(bool on) {
    // A button on a panel that opens is set up by the panel in the same frame, before its own
    // first frame has found the group.
    if (!group) group = GetComponent<engine::ui::CanvasGroup>();
    if (engine::ui::CanvasGroup* g = group.Get()) {
        g->interactable = on;
        g->alpha = on ? enabledAlpha : disabledAlpha;
    } else {
        engine::Log::Error("ButtonUniteractable on '{}' has no CanvasGroup on its object", name());
    }
    onButtonInteractableChanged.Invoke(on);
}

void ButtonUniteractable::Describe(engine::Fields<ButtonUniteractable>& f) {
    f("enabledAlpha", &ButtonUniteractable::enabledAlpha);
    f("disabledAlpha", &ButtonUniteractable::disabledAlpha);
    f("onButtonInteractableChanged", &ButtonUniteractable::onButtonInteractableChanged);
}

ZEN_COMPONENT(ButtonUniteractable);

}  // namespace Script::LicenseLevel
