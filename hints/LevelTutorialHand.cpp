/*
 * Places a pointing hand over the first tutorial card in the level list that has not been passed.
 * Refresh picks the card, shows or hides the hand and starts its click animation, then LateUpdate
 * moves the hand onto the card. Start subscribes Refresh to the list's rebuild event, and the
 * binding is held until the component is destroyed.
 */
#include "hints/LevelTutorialHand.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/LevelSave.h"
#include "screens/UiAnimator.h"
#include "selection/LevelLister.h"
#include "selection/LevelSelectionUI.h"

void LevelTutorialHand::Start() {
    if (auto* list = lister.Get()) bindings_ += list->onListBuilt.Subscribe([this] { Refresh(); });
    // The list may have been built before the subscription, so look once now.
    Refresh();
}

void LevelTutorialHand::Refresh() {
    // Cleared first, so a rebuilt list without a fitting card hides the hand instead of keeping
    // the old target.
    card_ = nullptr;
    if (auto* list = lister.Get())
        for (auto* card : list->GetComponentsInChildren<Script::LicenseLevel::LevelSelectionUI>(true)) {
            const auto& level = card->level();
            if (!level || !level->isTutorialLevel) continue;
            if (level->GetSave().fastTime < Script::LicenseLevel::LevelSave::kNoTime) continue;  // passed
            card_ = card;
            break;
        }
    engine::GameObject* pointer = hand.Get();
    if (!pointer) return;
    const bool show = static_cast<bool>(card_);
    if (pointer->activeSelf() != show) pointer->SetActive(show);
    if (show)
        if (UiAnimator* animator = handAnim.Get()) animator->Play(kClickState);
    // Positions the hand at once rather than leaving it at its former place until the next frame's
    // call.
    LateUpdate();
}

void LevelTutorialHand::LateUpdate() {
    auto* card = card_.Get();
    engine::GameObject* pointer = hand.Get();
    if (!card || !pointer) return;
    // The finger on the card's picture, so the hand leaves the name and the stars readable.
    engine::GameObject* face = card->levelImage                 ? &card->levelImage->gameObject()
                               : card->levelSelectionButton ? &card->levelSelectionButton->gameObject()
                                                            : &card->gameObject();
    auto* rect = face->GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    const glm::vec2 at = rect->ScreenBounds().center();
    const glm::vec3 now = pointer->transform().position();
    // Only x and y follow the card; the hand keeps its own z, and an unchanged position is not
    // written again.
    if (now.x != at.x || now.y != at.y) pointer->transform().SetPosition({at.x, at.y, now.z});
}

void LevelTutorialHand::Describe(engine::Fields<LevelTutorialHand>& f) {
    f("hand", &LevelTutorialHand::hand);
    f("handAnim", &LevelTutorialHand::handAnim);
    f("lister", &LevelTutorialHand::lister);
}

ZEN_COMPONENT(LevelTutorialHand);
