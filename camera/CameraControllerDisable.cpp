/*
 * Switches the driving camera and the first-person overlay off when a level fails, and sets them
 * again on a game reset. Start subscribes to both events. The handlers share no saved state, so a
 * reset works out the overlay afresh from the camera's active view.
 */
#include "camera/CameraControllerDisable.h"

#include "camera/CameraController.h"
#include "core/GameEvent.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void CameraControllerDisable::Start() {
    if (!cameraController)
        engine::Log::Error("CameraControllerDisable on '{}' has no cameraController: the driving camera stays on "
                           "at the level end",
                           name());
    completeLink_ = GlobalTrafficRuleEventHandler::SubscribeFor(
        *this, &GlobalTrafficRuleEventHandler::onLevelCompleteInstant,
        [this](EGameState state) { HandleLevelComplete(state); });
    resetLink_ = GameEvent::SubscribeToReset(*this, [this] { ResetOperator(); });
}

void CameraControllerDisable::OnDestroy() {
    completeLink_.Reset();
    resetLink_.Reset();
}

void CameraControllerDisable::HandleLevelComplete(EGameState state) {
    // The event carries the end state; anything but LevelFailed leaves the camera and overlay as
    // they are.
    if (state != EGameState::LevelFailed) return;
    if (CameraController* cam = cameraController.Get()) cam->gameObject().SetActive(false);
    if (engine::GameObject* overlay = UIFirstPerson.Get()) overlay->SetActive(false);
}

void CameraControllerDisable::ResetOperator() {
    CameraController* cam = cameraController.Get();
    if (cam) cam->gameObject().SetActive(true);
    // Not simply switched back on: with ActivePresetIndex 2 the overlay shows, with 1 it is
    // hidden, and without a camera it is hidden too.
    if (engine::GameObject* overlay = UIFirstPerson.Get())
        overlay->SetActive(cam && cam->ActivePresetIndex == CameraController::kFirstPersonView);
}

void CameraControllerDisable::Describe(engine::Fields<CameraControllerDisable>& f) {
    f("cameraController", &CameraControllerDisable::cameraController);
    f("UIFirstPerson", &CameraControllerDisable::UIFirstPerson);
}

ZEN_COMPONENT(CameraControllerDisable);
