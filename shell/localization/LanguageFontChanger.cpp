/*
 * Restyles a label for the language in use. Awake records the label's font and sizes once, and
 * Apply computes from those records instead of the label's present values, so repeated language
 * changes do not compound the scaling.
 */
#include "shell/localization/LanguageFontChanger.h"

#include "shell/localization/LanguageManager.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/TextSizeMarkup.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

void LanguageFontChanger::Awake() {
    if (!label) label = GetComponent<engine::ui::Text>();
    if (engine::ui::Text* t = label.Get()) {
        createdFont_ = t->font;
        createdSize_ = t->fontSize;
        createdMaxSize_ = t->resizeTextMaxSize;
        remembered_ = true;
    } else {
        engine::Log::Warning("LanguageFontChanger on '{}' has no Text label", name());
    }
    languageChanged_.Subscribe([this](ELanguage language) { Apply(language); });
}

void LanguageFontChanger::Start() {
    Apply(LanguageManager::CurrentOrStored());
}

void LanguageFontChanger::OnDestroy() {
    languageChanged_.Release();
}

void LanguageFontChanger::Apply(ELanguage language) {
    engine::ui::Text* t = label.Get();
    LocalizationManager* manager = LocalizationManager::GetInsatance();
    // A label assigned only after Awake has no remembered values and is left alone rather than
    // scaled from size 0.
    if (!t || !remembered_ || !manager) return;
    for (const LanguageProperties& props : manager->languageProperties) {
        if (props.LanguageType != language) continue;
        // A percent of 120 gives 1.2, so a created size of 20 is scaled by 1.2.
        const float multiplier = props.EffectivePercent() / 100.0f;
        t->font = props.Font.empty() ? createdFont_ : props.Font;
        t->fontSize = TextSizeMarkup::Scale(createdSize_, multiplier);
        t->resizeTextMaxSize = TextSizeMarkup::Scale(createdMaxSize_, multiplier);
        // The first entry for the language wins; with no entry the label keeps its present look.
        return;
    }
}

void LanguageFontChanger::Describe(engine::Fields<LanguageFontChanger>& f) {
    f("label", &LanguageFontChanger::label);
}

ZEN_COMPONENT(LanguageFontChanger);
