#pragma once
// BadgeComponent: a picture drawn per language (a badge with lettering in it): the image shows
// englishSprite or hindiSprite (sprite ids) for the language in use, when created and on every
// language change.

#include <string>

#include "shell/localization/ELanguage.h"
#include "shell/localization/LanguageChangeSubscription.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"

class BadgeComponent : public engine::Component {
public:
    engine::Ref<engine::ui::Image> badge;  // the Image on this object when not set
    std::string englishSprite;
    std::string hindiSprite;

    void Apply(ELanguage language);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<BadgeComponent>& f);

private:
    LanguageChangeSubscription languageChanged_;
};
