#pragma once
// LanguageFontChanger: gives a label the font and size of the language in use, from the
// localisation manager's LanguageProperties for that language: font = its Font (the label's
// own font when it names none), size and best-fit maximum = the label's values when this
// component was created x its size percent. Applied on the first frame and on every change.

#include <string>

#include "shell/localization/ELanguage.h"
#include "shell/localization/LanguageChangeSubscription.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Text.h"

class LanguageFontChanger : public engine::Component {
public:
    engine::Ref<engine::ui::Text> label;  // the Text on this object when not set

    void Apply(ELanguage language);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<LanguageFontChanger>& f);

private:
    bool remembered_ = false;
    std::string createdFont_;
    int createdSize_ = 0;
    int createdMaxSize_ = 0;
    LanguageChangeSubscription languageChanged_;
};
