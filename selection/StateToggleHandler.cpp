/*
 * Moves on to the next state and keeps the shown name matched to the level list beside it. Start
 * finds the LevelLister on the same object and listens to its onListBuilt and to the button;
 * ToggleLevel changes the state first and rebuilds afterwards, so the list is made for the new
 * state.
 */
#include "selection/StateToggleHandler.h"

#include "shell/localization/LabelText.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "progression/LevelUnlockManager.h"

namespace Script::LicenseLevel {

void StateToggleHandler::Start() {
    levelLister_ = GetComponent<LevelLister>();
    if (!levelLister_) engine::Log::Warning("StateToggleHandler on '{}' has no LevelLister beside it", name());
    if (levelLister_) builtToken_ = levelLister_->onListBuilt.Add([this] { ShowStateName(); });
    if (toggleButton) clickToken_ = toggleButton->onClick.AddListener([this] { ToggleLevel(); });
    // The list may have been built before the subscription above, in which case no event would
    // bring the first name.
    ShowStateName();
}

void StateToggleHandler::ToggleLevel() {
    if (LevelUnlockManager* manager = LevelUnlockManager::Instance()) manager->ToggleState();
    if (levelLister_) levelLister_->Build();
    // Called directly as well, so the name changes even when there is no list to announce a
    // rebuild.
    ShowStateName();
}

void StateToggleHandler::ShowStateName() {
    LevelUnlockManager* manager = LevelUnlockManager::Instance();
    if (manager && stateTest) LabelText::Show(stateTest.Get(), manager->GetCurrentStateName());
}

void StateToggleHandler::OnDestroy() {
    if (toggleButton && clickToken_ != engine::kNoToken) toggleButton->onClick.RemoveListener(clickToken_);
    if (levelLister_ && builtToken_ != engine::kNoToken) levelLister_->onListBuilt.Remove(builtToken_);
    clickToken_ = builtToken_ = engine::kNoToken;
}

void StateToggleHandler::Describe(engine::Fields<StateToggleHandler>& f) {
    f("toggleButton", &StateToggleHandler::toggleButton);
    f("stateTest", &StateToggleHandler::stateTest);
}

ZEN_COMPONENT(StateToggleHandler);

}  // namespace Script::LicenseLevel
