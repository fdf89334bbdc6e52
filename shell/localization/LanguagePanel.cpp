/*
 * Wires a button to a view: a click flips the view through Toggle, and a language change hides it.
 * Awake adds both listeners and OnDestroy removes both. Toggle is also registered by name.
 */
#include "shell/localization/LanguagePanel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void LanguagePanel::Awake() {
    if (!button) button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button.Get()) {
        // Kept apart from the public button field, which may be pointed elsewhere later; the click
        // token belongs to this button.
        subscribedButton_ = b;
        clickToken_ = b->onClick.AddListener([this] { Toggle(); });
    } else {
        engine::Log::Warning("LanguagePanel on '{}' has no Button", name());
    }
    languageChanged_.Subscribe([this](ELanguage) {
        // The event is raised for an unchanged language too, so picking the current one also
        // closes the view.
        if (engine::GameObject* view = languageView.Get()) view->SetActive(false);
    });
}

void LanguagePanel::OnDestroy() {
    if (engine::ui::Button* b = subscribedButton_.Get()) b->onClick.RemoveListener(clickToken_);
    subscribedButton_.Reset();
    languageChanged_.Release();
}

void LanguagePanel::Toggle() {
    engine::GameObject* view = languageView.Get();
    if (!view) {
        engine::Log::Warning("LanguagePanel on '{}' has no languageView to show", name());
        return;
    }
    view->SetActive(!view->activeSelf());
}

void LanguagePanel::Describe(engine::Fields<LanguagePanel>& f) {
    f("button", &LanguagePanel::button);
    f("languageView", &LanguagePanel::languageView);
}

ZEN_COMPONENT(LanguagePanel);

namespace {
const bool registered = [] {
    engine::MethodRegistry::Register("LanguagePanel", "Toggle", &LanguagePanel::Toggle);
    return true;
}();
}  // namespace
