#include "progression/CheckPointButtonManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace Script::LicenseLevel {

void CheckPointButtonManager::Start() {
    engine::ui::Button* button = continueButton.Get();
    if (!button) {
        engine::Log::Error("CheckPointButtonManager on '{}' has no continueButton", name());
        return;
    }
    subscribedTo_ = button;
    token_ = button->onClick.AddListener([this] { onUseCheckPoint.Invoke(); });
}

void CheckPointButtonManager::OnDestroy() {
    if (engine::ui::Button* button = subscribedTo_.Get()) button->onClick.RemoveListener(token_);
    subscribedTo_.Reset();
    token_ = engine::kNoToken;
}

void CheckPointButtonManager::Describe(engine::Fields<CheckPointButtonManager>& f) {
    f("continueButton", &CheckPointButtonManager::continueButton);
    f("onUseCheckPoint", &CheckPointButtonManager::onUseCheckPoint);
}

ZEN_COMPONENT(CheckPointButtonManager);

}  // namespace Script::LicenseLevel
