/*
 * Two event links drive one flag: the level-complete handler raises orbiting_ and the checkpoint
 * reset clears it, while Update moves the camera only while the flag is set. Both links are taken
 * in Start and dropped in OnDestroy, because their callbacks capture this object.
 */
#include "camera/GameEndCameraRotation.h"

#include "core/GameEvent.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void GameEndCameraRotation::Start() {
    completeLink_ = GlobalTrafficRuleEventHandler::SubscribeFor(
        *this, &GlobalTrafficRuleEventHandler::onLevelCompleteInstant,
        [this](EGameState state) { HandleLevelComplete(state); });
    resetLink_ = GameEvent::SubscribeToReset(*this, [this] { ResetOperator(); });
}

void GameEndCameraRotation::OnDestroy() {
    completeLink_.Reset();
    resetLink_.Reset();
}

void GameEndCameraRotation::HandleLevelComplete(EGameState state) {
    // A passed level ends here, so it neither shows the target nor starts the orbit.
    if (state != EGameState::LevelFailed) return;
    if (engine::GameObject* t = target.Get()) t->SetActive(true);
    orbiting_ = true;
}

void GameEndCameraRotation::ResetOperator() {
    if (engine::GameObject* t = target.Get()) t->SetActive(false);
    orbiting_ = false;
}

void GameEndCameraRotation::Update() {
    engine::GameObject* t = target.Get();
    engine::GameObject* c = camera.Get();
    if (!orbiting_ || !t || !c) return;
    const glm::vec3 centre = t->transform().position();
    // The step follows real frame time: 0.05 s gives 1 degree, and a full circle takes 18 seconds.
    const glm::quat turn =
        glm::angleAxis(glm::radians(kDegreesPerSecond * engine::Time::unscaledDeltaTime()), glm::vec3(0, 1, 0));
    engine::Transform& ct = c->transform();
    // Turning the current offset keeps the authored distance and height. Normalising stops
    // rounding errors from building up in the rotation over many frames.
    ct.SetPositionAndRotation(centre + turn * (ct.position() - centre), glm::normalize(turn * ct.rotation()));
}

void GameEndCameraRotation::Describe(engine::Fields<GameEndCameraRotation>& f) {
    f("target", &GameEndCameraRotation::target);
    f("camera", &GameEndCameraRotation::camera);
}

ZEN_COMPONENT(GameEndCameraRotation);
