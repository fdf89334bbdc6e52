/*
 * Turns pointer drags into a steering value and a rotated wheel picture. OnPointerDown records
 * which pointer holds the wheel, and Update then reads that pointer each frame, adds its swing
 * about the centre to the angle, or eases the angle back once it is let go. The angle and the
 * slide assist together give the horizontal value, and Draw shows either this angle or the
 * external one.
 */
#include "engine/vehiclekit/SteerWheelUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Closer to the centre than this (pixels), the pointer's direction is too unsteady to steer by.
constexpr float kDeadRadius = 4.0f;
}  // namespace

glm::vec2 SteerWheelUI::CentreOnScreen() const {
    // The rect's centre does not move when the picture turns about it.
    return ui::RectTransform::Of(gameObject()).ScreenBounds().center();
}

void SteerWheelUI::ShowExternalSteer(float horizontal) {
    // Negated because steering right is positive while a clockwise turn is a negative angle: 0.5
    // at 200 degrees gives -100.
    externalAngle_ = -std::clamp(horizontal, -1.0f, 1.0f) * MaxAngle();
}

void SteerWheelUI::OnPointerDown(ui::PointerEventData& e) {
    if (pressed_ || e.button != ui::PointerButton::Left) return;
    // Must be tested before pressed_ is set. A wheel still returning keeps its own angle, so
    // grabbing it causes no jump.
    if (!IsSteering()) angle_ = externalAngle_;  // take hold of the wheel where it is shown
    pressed_ = true;
    returning_ = false;
    pointerId_ = e.pointerId;
    previous_ = e.position - CentreOnScreen();
}

void SteerWheelUI::OnPointerUp(ui::PointerEventData& e) {
    if (!pressed_ || e.pointerId != pointerId_) return;
    pressed_ = false;
    returning_ = true;
}

void SteerWheelUI::OnDisable() {
    pressed_ = false;
    returning_ = false;
    angle_ = 0.0f;
    horizontal_ = 0.0f;
    Draw();
}

void SteerWheelUI::UpdateAssist() {
    assist_ = 0.0f;
    const VehicleController* v = Vehicle.Get();
    if (v && v->CurrentSpeed > 1.0f && std::abs(v->VelocityAngle) < 90.0f) assist_ = v->VelocityAngle / 90.0f;
}

void SteerWheelUI::Update() {
    UpdateAssist();
    const float max = MaxAngle();
    if (pressed_) {
        const ui::EventSystem* events = ui::EventSystem::current();
        const ui::PointerEventData* p = events ? events->GetPointer(pointerId_) : nullptr;
        if (!p || !p->pressed) {
            // The press ended without reaching us (cancelled, event system gone): let go.
            pressed_ = false;
            returning_ = true;
        } else {
            const glm::vec2 now = p->position - CentreOnScreen();
            // Both vectors must be long enough, since the press itself may have begun at the
            // centre.
            if (glm::length(now) > kDeadRadius && glm::length(previous_) > kDeadRadius) {
                // atan2 of cross and dot gives the signed angle between the vectors: from (100, 0)
                // to (0, 100) it is atan2(10000, 0), or +90 degrees.
                const float cross = previous_.x * now.y - previous_.y * now.x;
                const float dot = glm::dot(previous_, now);
                angle_ = std::clamp(angle_ + glm::degrees(std::atan2(cross, dot)), -max, max);
            }
            // Inside the dead radius the last good direction is kept, so the turn resumes from it
            // when the pointer moves out again.
            if (glm::length(now) > kDeadRadius) previous_ = now;
        }
    }
    if (!pressed_) {
        const float rest = assist_ * max;
        const float step = std::max(SteerWheelToDefaultSpeed, 0.0f) * Time::deltaTime();
        const float gap = rest - angle_;
        // At 400 degrees per second a 0.02 s frame steps 8 degrees; a gap of 5 snaps to rest
        // instead of overshooting, and that ends the steering.
        if (std::abs(gap) <= step) {
            angle_ = rest;
            returning_ = false;
        } else {
            angle_ += std::copysign(step, gap);
        }
    }
    // Without assist, an angle of -100 out of 200 gives 0.5, half lock to the right.
    horizontal_ = std::clamp(-angle_ / max + assist_, -1.0f, 1.0f);
    Draw();
}

void SteerWheelUI::Draw() {
    GameObject* picture = Wheel.Get() ? Wheel.Get() : &gameObject();
    const float shown = IsSteering() ? angle_ : externalAngle_;
    picture->transform().SetLocalEulerAngles({0.0f, 0.0f, shown});
}

void SteerWheelUI::Describe(Fields<SteerWheelUI>& f) {
    f("MaxSteerWheelAngle", &SteerWheelUI::MaxSteerWheelAngle);
    f("SteerWheelToDefaultSpeed", &SteerWheelUI::SteerWheelToDefaultSpeed);
    f("Wheel", &SteerWheelUI::Wheel);
    f("Vehicle", &SteerWheelUI::Vehicle);
}

ZEN_COMPONENT(SteerWheelUI);

}  // namespace engine
