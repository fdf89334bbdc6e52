#pragma once
// LanguageProperties: how one language is set up on the localisation manager (authored, one per
// language, in ELanguage order).
//   LocalizeTextAsset  the language's text table: a path below the content folder, e.g.
//                      "localization/Hindi.txt"; the table is named after the file ("Hindi")
//   Language           the table's name, filled in when the tables are loaded
//   Font               UI font family for this language ("" keeps each label's own font)
//   FontSizeMultiplier text size in percent of each label's authored size; 0 or less means 100
//   LanguageType       the language this entry is for

#include <string>

#include "shell/localization/ELanguage.h"
#include "engine/core/ReflectionFwd.h"

struct LanguageProperties {
    std::string LocalizeTextAsset;
    std::string Language;
    std::string Font;
    float FontSizeMultiplier = 100.0f;
    ELanguage LanguageType = ELanguage::English;

    // The size percent actually applied (non-positive authored values mean 100).
    float EffectivePercent() const { return FontSizeMultiplier <= 0.0f ? 100.0f : FontSizeMultiplier; }

    static void Describe(engine::Fields<LanguageProperties>& f);
};
