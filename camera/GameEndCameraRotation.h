#pragma once
// GameEndCameraRotation: the camera that circles the car after a failed level. On the failure
// (the instant level-complete event with LevelFailed) it switches `target` on and from then on
// turns `camera` about the vertical axis through target's position at 20 degrees per second of
// real time, so it keeps circling while the game is paused behind the result panel. A continue
// from the checkpoint switches `target` off and stops the orbit.
#include "core/EGameState.h"
#include "core/ICheckPointReset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class GameEndCameraRotation : public engine::Component, public InterfaceHolder::ICheckPointReset {
public:
    static constexpr float kDegreesPerSecond = 20.0f;

    engine::Ref<engine::GameObject> target;  // switched on at the failure; the orbit's centre
    engine::Ref<engine::GameObject> camera;  // the object that circles

    bool IsOrbiting() const { return orbiting_; }
    void HandleLevelComplete(EGameState state);
    void ResetOperator() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<GameEndCameraRotation>& f);

private:
    bool orbiting_ = false;
    engine::Subscription completeLink_;
    engine::Subscription resetLink_;
};
