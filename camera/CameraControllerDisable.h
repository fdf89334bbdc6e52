#pragma once
// CameraControllerDisable: takes the driving camera away when the level is failed (the orbit
// camera of GameEndCameraRotation takes over) and gives it back on a continue from the
// checkpoint. The first-person overlay goes with it, and comes back only when the camera is in
// the first-person view.
//
// Keep it off the camera controller's own object: that object is switched off here.
#include "core/EGameState.h"
#include "core/ICheckPointReset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class CameraController;

class CameraControllerDisable : public engine::Component, public InterfaceHolder::ICheckPointReset {
public:
    engine::Ref<CameraController> cameraController;
    engine::Ref<engine::GameObject> UIFirstPerson;  // optional: the first-person overlay

    void HandleLevelComplete(EGameState state);
    void ResetOperator() override;

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<CameraControllerDisable>& f);

private:
    engine::Subscription completeLink_;
    engine::Subscription resetLink_;
};
