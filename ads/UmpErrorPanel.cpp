/*
 * Puts a text on a panel and opens it, while a click on the close button hides it again through a
 * subscription held from Awake to OnDestroy.
 */
#include "ads/UmpErrorPanel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace GamePackages::Ads {

void UmpErrorPanel::Awake() {
    if (auto* b = closeButton.Get()) close_ = b->onClick.Subscribe([this] { Hide(); });
}
void UmpErrorPanel::OnDestroy() {
    close_.Reset();
}
void UmpErrorPanel::Show(const std::string& text) {
    // A missing label does not stop the panel from opening.
    if (auto* m = message.Get()) m->SetText(text);
    gameObject().SetActive(true);
}
void UmpErrorPanel::Describe(engine::Fields<UmpErrorPanel>& f) {
    f("message", &UmpErrorPanel::message);
    f("closeButton", &UmpErrorPanel::closeButton);
}

ZEN_COMPONENT(UmpErrorPanel);

}  // namespace GamePackages::Ads
