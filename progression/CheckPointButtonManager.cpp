/*
 * Relays clicks on the continue button to the event bound in the scene, from Start until the
 * component is destroyed.
 */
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
    // The callback captures this, so the subscription kept in link_ has to end before the
    // component does; OnDestroy resets it.
    link_ = button->onClick.Subscribe([this] { onUseCheckPoint.Invoke(); });
}

void CheckPointButtonManager::OnDestroy() {
    link_.Reset();
}

void CheckPointButtonManager::Describe(engine::Fields<CheckPointButtonManager>& f) {
    f("continueButton", &CheckPointButtonManager::continueButton);
    f("onUseCheckPoint", &CheckPointButtonManager::onUseCheckPoint);
}

ZEN_COMPONENT(CheckPointButtonManager);

}  // namespace Script::LicenseLevel
