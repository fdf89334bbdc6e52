#pragma once
// SteerWheelUI: an on-screen steering wheel turned with a finger or the mouse.
//
// Every frame:
//   1. Assist: while the vehicle moves forward faster than 1 m/s (|VelocityAngle| < 90) the
//      assist is VelocityAngle / 90 (the wheel leans into a slide), else there is none.
//   2. Held (pointer down on it until that pointer's up): the wheel turns by the signed angle,
//      counter-clockwise positive, between the previous and the current vector from the wheel's
//      centre to the pointer that took hold of it, clamped to +-MaxSteerWheelAngle. Following
//      that pointer rather than the touch nearest to the centre keeps a thumb resting on a
//      pedal beside the wheel from turning it.
//   3. Released: the angle moves toward assist x MaxSteerWheelAngle (0 without assist) by at
//      most SteerWheelToDefaultSpeed degrees per second.
//   4. The picture (Wheel, or this object) is drawn rotated by the angle, and
//      HorizontalControl = clamp(-angle / MaxSteerWheelAngle + assist, -1, 1): turning the
//      wheel clockwise steers right.
//
// IsSteering() tells whether the wheel is the one steering: held, or still coming back after
// a release. While it is not, ShowExternalSteer lets the picture follow the steering the
// vehicle gets from elsewhere (keys, a gamepad), and taking hold of the wheel starts from there.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/EventHandlers.h"
#include "engine/vehiclekit/VehicleController.h"

namespace engine {

class SteerWheelUI : public Component, public ui::IPointerDownHandler, public ui::IPointerUpHandler {
public:
    float MaxSteerWheelAngle = 200.0f;        // degrees of wheel turn at full lock (> 0)
    float SteerWheelToDefaultSpeed = 400.0f;  // degrees per second of the return after a release
    Ref<GameObject> Wheel;                    // the picture that turns; this object when unset
    Ref<VehicleController> Vehicle;           // the vehicle steered, for the assist (optional)

    float HorizontalControl() const { return horizontal_; }
    float WheelAngle() const { return angle_; }
    float Assist() const { return assist_; }
    bool IsPressed() const { return pressed_; }
    bool IsSteering() const { return pressed_ || returning_; }
    // Steering from other sources (-1..1) shown by the picture while the wheel is not steering.
    void ShowExternalSteer(float horizontal);

    void OnPointerDown(ui::PointerEventData& e) override;
    void OnPointerUp(ui::PointerEventData& e) override;

    void Update() override;
    void OnDisable() override;

    static void Describe(Fields<SteerWheelUI>& f);

private:
    float MaxAngle() const { return MaxSteerWheelAngle > 1e-3f ? MaxSteerWheelAngle : 1e-3f; }
    glm::vec2 CentreOnScreen() const;
    void UpdateAssist();
    void Draw();

    float angle_ = 0.0f;
    float assist_ = 0.0f;
    float horizontal_ = 0.0f;
    float externalAngle_ = 0.0f;
    bool pressed_ = false;
    bool returning_ = false;
    int pointerId_ = 0;
    glm::vec2 previous_{0.0f};  // pointer relative to the centre, last frame
};

}  // namespace engine
