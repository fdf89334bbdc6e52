/*
 * Holds one success subscription from Start to OnDestroy and activates the referenced camera
 * object when it fires.
 */
#include "camera/GameFinishCameraToggle.h"

#include "core/GlobalTrafficRuleEventHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

void GameFinishCameraToggle::Start() {
    successLink_ = GlobalTrafficRuleEventHandler::SubscribeFor(
        *this, &GlobalTrafficRuleEventHandler::onLevelSuccessEvent, [this] { HandleLevelSuccess(); });
}

void GameFinishCameraToggle::OnDestroy() { successLink_.Reset(); }

void GameFinishCameraToggle::HandleLevelSuccess() {
    // An empty reference is skipped. Nothing in this class switches the camera off again, so it
    // stays on after the event.
    if (engine::GameObject* cam = gameFinishCamera.Get()) cam->SetActive(true);
}

void GameFinishCameraToggle::Describe(engine::Fields<GameFinishCameraToggle>& f) {
    f("gameFinishCamera", &GameFinishCameraToggle::gameFinishCamera);
}

ZEN_COMPONENT(GameFinishCameraToggle);
