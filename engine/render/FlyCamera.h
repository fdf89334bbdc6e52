#pragma once
// FlyCamera: a free camera for looking around a scene: W/S or Up/Down move along the view,
// A/D or Left/Right sideways, E/Space up, Q/C down, Shift faster; hold a mouse button and drag
// to look around. Runs on unscaled time, so it still moves while the game is paused.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace engine {

class FlyCamera : public Component {
public:
    float speed = 12.0f;            // metres per second
    float fastMultiplier = 4.0f;    // with Shift held
    float lookSensitivity = 0.15f;  // degrees per pixel of mouse movement

    static void Describe(Fields<FlyCamera>& f);
    void Start() override;
    void Update() override;

private:
    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
};

}  // namespace engine
