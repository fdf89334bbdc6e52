/*
 * Fills one sign card, giving the sign id to the picture and the name to the label, where either
 * reference may be unset and is then skipped.
 */
#include "signs/SignUIView.h"

#include "shell/localization/LocalizationManager.h"
#include "engine/core/ComponentRegistry.h"

namespace Signs {

void SignUIView::Initialize(const std::string& signId, const std::string& name) {
    if (SignImage* image = signImage.Get()) image->SetPicture(signId);
    engine::ui::Text* label = textUI.Get();
    if (!label) return;
    // Without a manager the label shows the raw key.
    if (LocalizationManager* texts = LocalizationManager::GetInsatance())
        texts->SetLocTextToTextView(label, name);
    else
        label->SetText(name);
}

void SignUIView::Describe(engine::Fields<SignUIView>& f) {
    f("signImage", &SignUIView::signImage);
    f("textUI", &SignUIView::textUI);
}

ZEN_COMPONENT(SignUIView);

}  // namespace Signs
