#pragma once
// CameraChangeButton: the on-screen change-view button. A press is the player's change-view
// command: it goes through the driver's input when the camera listens to one (so everything that
// hears that command hears it), else straight to the camera.
//
// The button's icon is the sprite "icons/camera-view" (white on transparent, 128 x 128), drawn by
// code the first time a button wakes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class CameraController;

namespace engine::ui {
class Button;
}

namespace camera {

class CameraChangeButton : public engine::Component {
public:
    static constexpr const char* kIconSprite = "icons/camera-view";

    engine::Ref<CameraController> cameraController;  // the scene's camera when unset

    void Press();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<CameraChangeButton>& f);

private:
    CameraController* Camera();
    static void RegisterIcon();

    engine::Subscription clickLink_;
};

}  // namespace camera
