#pragma once
// LevelEndCameraAnchor: carries the level-end cameras to the car. The player's car is built when
// the level starts, so the orbit and finish cameras cannot be placed beside it in the scene;
// instead they are authored under this object, relative to a car at its origin facing +Z, and
// when the level ends (either way) this object jumps to the car, turned to its heading, and then
// follows it until a continue from the checkpoint.
//
// The car is the one `cameraController` follows, or else the vehicle tagged "Player".
#include "core/EGameState.h"
#include "core/ICheckPointReset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class CameraController;

namespace engine {
class VehicleController;
}

namespace camera {

class LevelEndCameraAnchor : public engine::Component, public InterfaceHolder::ICheckPointReset {
public:
    engine::Ref<CameraController> cameraController;

    bool IsFollowing() const { return following_; }
    void HandleLevelComplete(EGameState state);
    void ResetOperator() override;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<LevelEndCameraAnchor>& f);

private:
    engine::VehicleController* Car() const;

    bool following_ = false;
    engine::Subscription completeLink_;
    engine::Subscription resetLink_;
};

}  // namespace camera
