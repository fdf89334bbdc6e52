#include "selection/StateToggleHandler.h"

#include "shell/localization/LabelText.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "progression/LevelUnlockManager.h"

namespace Script::LicenseLevel {

void StateToggleHandler::Start() {
    levelLister_ = GetComponent<LevelLister>();
    if (!levelLister_) engine::Log::Warning("StateToggleHandler on '{}' has no LevelLister beside it", name());
    if (levelLister_) builtLink_ = levelLister_->onListBuilt.Subscribe([this] { ShowStateName(); });
    if (toggleButton) clickLink_ = toggleButton->onClick.Subscribe([this] { ToggleLevel(); });
    ShowStateName();
}

void StateToggleHandler::ToggleLevel() {
    if (LevelUnlockManager* manager = LevelUnlockManager::Instance()) manager->ToggleState();
    if (levelLister_) levelLister_->Build();
    ShowStateName();
}

void StateToggleHandler::ShowStateName() {
    LevelUnlockManager* manager = LevelUnlockManager::Instance();
    if (manager && stateTest) LabelText::Show(stateTest.Get(), manager->GetCurrentStateName());
}

void StateToggleHandler::OnDestroy() {
    clickLink_.Reset();
    builtLink_.Reset();
}

void StateToggleHandler::Describe(engine::Fields<StateToggleHandler>& f) {
    f("toggleButton", &StateToggleHandler::toggleButton);
    f("stateTest", &StateToggleHandler::stateTest);
}

ZEN_COMPONENT(StateToggleHandler);

}  // namespace Script::LicenseLevel
