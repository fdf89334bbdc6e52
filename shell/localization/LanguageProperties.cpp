/*
 * Lists the authored fields for reflection; Language is left out because it is filled in on
 * loading.
 */
#include "shell/localization/LanguageProperties.h"

#include "engine/core/Reflection.h"

void LanguageProperties::Describe(engine::Fields<LanguageProperties>& f) {
    f("LocalizeTextAsset", &LanguageProperties::LocalizeTextAsset);
    f("Font", &LanguageProperties::Font);
    f("FontSizeMultiplier", &LanguageProperties::FontSizeMultiplier);
    f("LanguageType", &LanguageProperties::LanguageType);
}
