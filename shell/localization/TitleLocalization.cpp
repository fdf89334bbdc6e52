/*
 * Copies the current language's entries from two parallel lists onto a label. Awake finds the
 * label before the first Apply, and its subscription calls Apply again until OnDestroy releases
 * it.
 */
#include "shell/localization/TitleLocalization.h"

#include "shell/localization/LanguageManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

void TitleLocalization::Awake() {
    if (!label) label = GetComponent<engine::ui::Text>();
    languageChanged_.Subscribe([this](ELanguage language) { Apply(language); });
    Apply(LanguageManager::CurrentOrStored());
}

void TitleLocalization::OnDestroy() {
    languageChanged_.Release();
}

void TitleLocalization::Apply(ELanguage language) {
    engine::ui::Text* t = label.Get();
    if (!t) {
        engine::Log::Warning("TitleLocalization on '{}' has no Text label", name());
        return;
    }
    const auto i = static_cast<std::size_t>(language);
    if (i < texts.size())
        t->text = texts[i];
    else
        engine::Log::Warning("TitleLocalization on '{}' has no text for language {}", name(), i);
    // The two lists are checked separately, so they may differ in length; a missing font, unlike a
    // missing text, is not logged.
    if (i < fonts.size() && !fonts[i].empty()) t->font = fonts[i];
}

void TitleLocalization::Describe(engine::Fields<TitleLocalization>& f) {
    f("label", &TitleLocalization::label);
    f("texts", &TitleLocalization::texts);
    f("fonts", &TitleLocalization::fonts);
}

ZEN_COMPONENT(TitleLocalization);
