/*
 * Routes the key through the label's LocText when there is one; a null label is ignored.
 */
#include "shell/localization/LabelText.h"

#include "shell/localization/LocText.h"
#include "engine/ui/Text.h"

void LabelText::Show(engine::ui::Text* label, const std::string& key) {
    if (!label) return;
    if (auto* loc = label->GetComponent<LocText>())
        loc->SetLocalizedText(key);
    else
        label->SetText(key);
}
