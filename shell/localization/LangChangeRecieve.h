#pragma once
// LangChangeRecieve: keeps a label on its own LocText key across language changes, and lets code
// show another key's text on it for a while (the rule notices put each notice's text on one
// label). On its first frame and on every language change it renders the label's LocText key
// through the localisation manager; ChangeText(key) shows `key`'s text at once without changing
// that key, so the next language change shows the label's own key again. A ChangeText that comes
// before the label's first frame (notice labels sit on panels that are hidden until the first
// notice shows them) is kept by that first frame instead of being replaced by the own key.
//
// The label gets a LocText when it has none (its text is then its key).

#include <string>

#include "shell/localization/ELanguage.h"
#include "shell/localization/LanguageChangeSubscription.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Text.h"

class LocText;

class LangChangeRecieve : public engine::Component {
public:
    engine::Ref<engine::ui::Text> label;  // the Text on this object when not set

    void ChangeText(const std::string& key);
    // Renders the label's own key (what a language change does).
    void ShowOwnKey();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<LangChangeRecieve>& f);

private:
    LocText* Loc();

    LanguageChangeSubscription languageChanged_;
};
