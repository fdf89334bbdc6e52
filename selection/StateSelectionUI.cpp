/*
 * Ties a card to a state's unlock event and to its button's click. Init drops earlier
 * subscriptions, stores the state and callback, subscribes again and draws; from then on the event
 * drives UpdateUI and a click drives OnClick. Unsubscribe hands each token back to the object held
 * in the matching field, so those fields must not be swapped while a token is live.
 */
#include "selection/StateSelectionUI.h"

#include "shell/localization/LabelText.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace Script::LicenseLevel {

void StateSelectionUI::Init(LevelUnlockManager::StateRef state, std::function<void()> onStateSelected) {
    // Has to come before _levelStateData is replaced: the old token belongs to the old state's
    // event and would otherwise be handed to the new one.
    Unsubscribe();
    _levelStateData = std::move(state);
    onStateSelected_ = std::move(onStateSelected);
    if (_levelStateData) stateToken_ = _levelStateData->onLevelUnlockStateChanged.Add([this] { UpdateUI(); });
    if (levelSelectionButton) clickToken_ = levelSelectionButton->onClick.AddListener([this] { OnClick(); });
    UpdateUI();
}

void StateSelectionUI::OnClick() {
    if (!_levelStateData) return;
    // The state is selected before the callback runs because the callback may build the level list
    // from the manager's current state, as StateLister's does.
    if (LevelUnlockManager* manager = LevelUnlockManager::Instance()) manager->SelectState(_levelStateData);
    if (onStateSelected_) onStateSelected_();
    engine::Log::Info("open level Selection page");
}

void StateSelectionUI::UpdateUI() {
    if (!_levelStateData) return;
    if (preview) preview->sprite = _levelStateData->icon;
    LabelText::Show(stateName.Get(), _levelStateData->stateName);
    const bool unlocked = _levelStateData->IsLevelUnlocked();
    if (levelSelectionButton) levelSelectionButton->SetInteractable(unlocked);
    if (lockIcon) lockIcon->SetActive(!unlocked);
}

void StateSelectionUI::ChangeToSelectColor(glm::vec4 colour) {
    if (highLightBg) highLightBg->color = colour;
}

// The listeners capture this, so they must be gone before the card is. Resetting the tokens makes
// a repeated call do nothing.
void StateSelectionUI::Unsubscribe() {
    if (_levelStateData && stateToken_ != engine::kNoToken) _levelStateData->onLevelUnlockStateChanged.Remove(stateToken_);
    stateToken_ = engine::kNoToken;
    if (levelSelectionButton && clickToken_ != engine::kNoToken) levelSelectionButton->onClick.RemoveListener(clickToken_);
    clickToken_ = engine::kNoToken;
}

void StateSelectionUI::OnDestroy() { Unsubscribe(); }

void StateSelectionUI::Describe(engine::Fields<StateSelectionUI>& f) {
    f("levelSelectionButton", &StateSelectionUI::levelSelectionButton);
    f("preview", &StateSelectionUI::preview);
    f("stateName", &StateSelectionUI::stateName);
    f("highLightBg", &StateSelectionUI::highLightBg);
    f("lockIcon", &StateSelectionUI::lockIcon);
}

ZEN_COMPONENT(StateSelectionUI);

}  // namespace Script::LicenseLevel
