#pragma once
// TitleLocalization: a label with one authored text and one font per language (lists indexed by
// ELanguage), for titles that are designed per language rather than looked up by key. Applied
// when created and on every language change; a language without an entry (or with an empty
// font) leaves that part of the label as it is.

#include <string>
#include <vector>

#include "shell/localization/ELanguage.h"
#include "shell/localization/LanguageChangeSubscription.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Text.h"

class TitleLocalization : public engine::Component {
public:
    engine::Ref<engine::ui::Text> label;  // the Text on this object when not set
    std::vector<std::string> texts;
    std::vector<std::string> fonts;

    void Apply(ELanguage language);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<TitleLocalization>& f);

private:
    LanguageChangeSubscription languageChanged_;
};
