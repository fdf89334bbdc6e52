/*
 * Re-renders a label's own key on each language change and lets another key cover it for a while.
 * Start, ShowOwnKey and ChangeText all reach the label through Loc, which finds or adds the
 * LocText that holds both keys.
 */
#include "shell/localization/LangChangeRecieve.h"

#include "shell/localization/LocText.h"
#include "shell/localization/LocalizationManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

LocText* LangChangeRecieve::Loc() {
    if (!label) label = GetComponent<engine::ui::Text>();
    engine::ui::Text* t = label.Get();
    if (!t) {
        engine::Log::Warning("LangChangeRecieve on '{}' has no Text label", name());
        return nullptr;
    }
    LocText* loc = t->GetComponent<LocText>();
    if (!loc) {
        loc = t->gameObject().AddComponent<LocText>();
        loc->myText = t;
    }
    // Must come before callers change the label: a LocText added here has no key yet, and the text
    // remembered now stands in for it.
    loc->RememberDefaults();
    return loc;
}

void LangChangeRecieve::Awake() {
    // The language argument is dropped because rendering asks the localisation manager for the
    // table.
    languageChanged_.Subscribe([this](ELanguage) { ShowOwnKey(); });
}

void LangChangeRecieve::Start() {
    // A notice put on the label before its first frame (its panel was hidden until the notice
    // showed it) stays: only a language change brings the own key back.
    if (LocText* loc = Loc(); loc && loc->showsOtherKey())
        loc->ChangeLanguae(nullptr);
    else
        ShowOwnKey();
}

void LangChangeRecieve::OnDestroy() {
    languageChanged_.Release();
}

void LangChangeRecieve::ShowOwnKey() {
    LocText* loc = Loc();
    if (!loc) return;
    if (LocalizationManager* manager = LocalizationManager::GetInsatance())
        manager->SetLocTextToTextView(label.Get(), loc->key);
    else
        loc->SetLocalizedText(loc->key);
}

void LangChangeRecieve::ChangeText(const std::string& key) {
    if (LocText* loc = Loc()) loc->ShowKey(key);
}

void LangChangeRecieve::Describe(engine::Fields<LangChangeRecieve>& f) {
    f("label", &LangChangeRecieve::label);
}

ZEN_COMPONENT(LangChangeRecieve);
