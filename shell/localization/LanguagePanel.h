#pragma once
// LanguagePanel: a button that opens and closes the language-choice view. Once a language has
// been chosen the view closes, so the player sees the screen change language.

#include "shell/localization/ELanguage.h"
#include "shell/localization/LanguageChangeSubscription.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Button.h"

class LanguagePanel : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;  // the Button on this object when not set
    engine::Ref<engine::GameObject> languageView;

    // Shows the view when hidden, hides it when shown.
    void Toggle();

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<LanguagePanel>& f);

private:
    engine::EventToken clickToken_ = engine::kNoToken;
    engine::Ref<engine::ui::Button> subscribedButton_;
    LanguageChangeSubscription languageChanged_;
};
