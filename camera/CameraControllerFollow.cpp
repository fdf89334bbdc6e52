/*
 * Steers the driving camera after the car. The physics step smooths the car's change of speed, and
 * the update methods turn the root, ease the yaw and pitch pivots, place the root, widen the field
 * of view and move the shake offset. UpdateRotation picks the look-around angles that UpdatePivots
 * then eases towards, so the two share TargetHorizontalRotation and TargetVerticalRotation. The
 * smoothed speed change and the shake offset are not applied here: the obstacle and acceleration
 * code adds them to the camera holder.
 */
#include "camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraControllerRig.h"
#include "camera/CameraMath.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/vehiclekit/VehicleController.h"
#include "vehicle/CarController.h"

using camera::Blend;
using camera::LookRotation;
using camera::MoveTowards;
using camera::rig::kIdentity;
using camera::rig::kUp;
using camera::rig::SetLocalPose;
using engine::Clamp01;

namespace {

// Below this the car counts as standing (m/s).
constexpr float kMovingSpeed = 1.0f;
// Squared horizontal speed below which the view does not swing with the car's motion.
constexpr float kStillSquaredSpeed = 0.1f;

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), kUp); }
glm::quat Pitch(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1.0f, 0.0f, 0.0f)); }

}  // namespace

// ---- the follow ---------------------------------------------------------------------------

void CameraController::FixedUpdate() {
    engine::VehicleController* vehicle = Vehicle();
    const CameraPreset* preset = ActivePreset();
    if (!vehicle || !preset) return;
    const float speed = vehicle->CurrentSpeed;
    // A running average of the speed gained per physics step, not per second. With GForceLerp 0.01
    // and a car gaining 0.2 m/s each step, the first step gives 0.002 and later ones creep towards
    // 0.2. Braking makes it negative, which AccelerationOffset uses to choose its multiplier.
    CarSpeedDelta += ((speed - PrevCarSpeed) - CarSpeedDelta) * Clamp01(preset->GForceLerp);
    PrevCarSpeed = speed;
}

// Sets the wanted yaw and pitch of the look-around, then turns the root towards the car, the
// ground or the direction of travel. Needs a vehicle whenever the view has rotation enabled.
void CameraController::UpdateRotation(const CameraPreset& preset, float dt) {
    engine::VehicleController* vehicle = Vehicle();
    engine::Transform& root = transform();
    // Clamped so that a long frame lands on the target instead of overshooting it: speed 5 gives
    // 0.1 at 0.02 s and 1 from 0.2 s upwards.
    const float blend = Clamp01(preset.SetRotationSpeed * dt);
    // A view without rotation eases to the world axes, whatever the car's heading, and the zeroed
    // angles let the pivots return to straight ahead.
    if (!preset.EnableRotation) {
        TargetHorizontalRotation = 0.0f;
        TargetVerticalRotation = 0.0f;
        root.SetRotation(Blend(root.rotation(), kIdentity, blend));
        return;
    }

    const glm::vec3 velocity = CarVelocity();
    const float h2 = velocity.x * velocity.x + velocity.z * velocity.z;
    const float speed = vehicle->CurrentSpeed;
    glm::vec2 delta(0.0f);
    if (CarControllerInput* input = UserControl.Get()) {
        ManualRotation = input->ManualCameraRotation;
        delta = input->ViewDelta;
    } else {
        ManualRotation = false;
    }
    const bool grounded = CarIsGrounded();

    if (ManualRotation) {
        // The hold has run out, so the angles may be ones the automatic branch chose. Looking
        // around then starts from straight ahead.
        if (TimerAfterMouseMove <= 0.0f) {
            TargetHorizontalRotation = 0.0f;
            TargetVerticalRotation = 0.0f;
        }
        TargetHorizontalRotation = preset.cameraRotateSpeedXMultiplier * (TargetHorizontalRotation + delta.x);
        TargetVerticalRotation =
            std::clamp(preset.cameraRotateSpeedYMultiplier * (TargetVerticalRotation - delta.y),
                       std::min(preset.MinVerticalAngle, preset.MaxVerticalAngle),
                       std::max(preset.MinVerticalAngle, preset.MaxVerticalAngle));
        TimerAfterMouseMove = DellayAfterMouseMove;
    } else if (TimerAfterMouseMove > 0.0f) {
        // Held; the hold runs out only while driving.
        if (speed > kMovingSpeed) TimerAfterMouseMove -= dt;
    } else {
        TargetVerticalRotation = 0.0f;
        const CarController* car = Car();
        // The squared limit of 0.1 is about 0.32 m/s. Below it, or in the air, the direction of
        // motion is no guide for the view.
        if (h2 <= kStillSquaredSpeed || !grounded) {
            TargetHorizontalRotation = 0.0f;
        } else if (car && car->CurrentGear() < 0 && autoRotateCamOnReverseGear) {
            engine::Transform* seat = FirstPersonPoint();
            const bool seatOnTheRight =
                seat && vehicle->transform().InverseTransformPoint(seat->position()).x > 0.0f;
            // The sign decides which way a first-person head turns. With a seat on the right, -180
            // is clamped by UpdatePivots to -170 at the default limit, so the sideways shift is
            // negative too and moves the head towards the middle of the car.
            TargetHorizontalRotation = preset.IsFirstPerson && seatOnTheRight ? -180.0f : 180.0f;
        } else if (speed > kMovingSpeed && autoRotateCamOnReverseGear) {
            const float a = vehicle->VelocityAngle;
            const float m = preset.AdditionalRotationMultiplier;
            // Small slide angles are scaled by the multiplier, and beyond 90 degrees the full
            // angle takes over gradually. With multiplier 0.5, 40 gives 20, 135 gives 101.25
            // (halfway between 67.5 and 135) and 180 stays 180.
            TargetHorizontalRotation = glm::mix(a * m, a, Clamp01((std::abs(a) - 90.0f) / 90.0f));
        }
    }

    glm::vec3 carPosition;
    glm::quat carRotation;
    CarPose(carPosition, carRotation);
    const glm::vec3 forward = carRotation * glm::vec3(0.0f, 0.0f, 1.0f);
    glm::quat target;
    if (preset.IsFirstPerson) {
        target = carRotation;
    } else if (preset.OnlyYRotation) {
        target = LookRotation(glm::vec3(forward.x, 0.0f, forward.z), kUp);
    } else if (grounded || speed < kMovingSpeed || h2 <= kStillSquaredSpeed) {
        // Level on slopes up to 30 degrees, tilting with the ground only beyond that.
        const glm::vec3 n = MeanGroundNormal();
        // The dot product is clamped because rounding can push it just past 1, where acos returns
        // NaN. A 60 degree slope gives a weight of 0.5 for the ground normal below.
        const float theta = glm::degrees(std::acos(std::clamp(glm::dot(n, kUp), -1.0f, 1.0f)));
        glm::vec3 up = glm::mix(kUp, n, Clamp01((theta - 30.0f) / 60.0f));
        if (glm::dot(up, up) < 1e-10f) up = kUp;
        target = LookRotation(forward, glm::normalize(up));
    } else {
        // In the air and moving, the view follows the flight path, so a tumbling car does not roll
        // the camera.
        target = LookRotation(velocity, kUp);
    }
    root.SetRotation(Blend(root.rotation(), target, blend));
}

// Eases the pivots towards the angles UpdateRotation chose. First person eases yaw as a plain
// number, so going from 170 to -170 swings through the front; other views slerp the short way
// round.
void CameraController::UpdatePivots(const CameraPreset& preset, float unscaledDt) {
    const float k = Clamp01(unscaledDt * preset.SetRotationSpeed);
    if (engine::Transform* yaw = Pivot(HorizontalRotation)) {
        if (preset.IsFirstPerson) {
            const float limit = std::abs(preset.LookingBackLimitAngle);
            if (std::abs(TargetHorizontalRotation) != limit)
                LimitedHorizontalRotation =
                    glm::mix(LimitedHorizontalRotation, std::clamp(TargetHorizontalRotation, -limit, limit), k);
            // The shift grows in step with the yaw: at 85 of 170 degrees an offset of 0.15 m gives
            // 0.075 m. A zero limit would divide by zero, so it gives no shift.
            const float shift = limit > 0.0f ? preset.LookingBackXOffset * LimitedHorizontalRotation / limit : 0.0f;
            SetLocalPose(*yaw, glm::vec3(shift, 0.0f, 0.0f), Yaw(LimitedHorizontalRotation));
        } else {
            yaw->SetLocalRotation(glm::slerp(yaw->localRotation(), Yaw(TargetHorizontalRotation), k));
        }
    }
    if (engine::Transform* pitch = Pivot(VerticalRotation))
        pitch->SetLocalRotation(glm::slerp(pitch->localRotation(), Pitch(TargetVerticalRotation), k));
}

void CameraController::UpdatePosition(const CameraPreset& preset) {
    glm::vec3 position = TargetPoint();
    if (preset.VelocityMultiplier > 0.0f) {
        glm::vec3 carPosition;
        glm::quat carRotation;
        CarPose(carPosition, carRotation);
        // Looks ahead by up to VelocityMultiplier metres, reached at 100 m/s: a multiplier of 2 at
        // 50 m/s moves the point 1 m forward. This path needs a vehicle, while TargetPoint copes
        // without one.
        position += carRotation * glm::vec3(0.0f, 0.0f, 1.0f) * preset.VelocityMultiplier *
                    Clamp01(Vehicle()->CurrentSpeed / 100.0f);
    }
    transform().SetPosition(position);
}

void CameraController::UpdateFieldOfView(const CameraPreset& preset, float dt) {
    engine::Camera* cam = MainCamera.Get();
    if (!cam) return;
    const CarController* car = Car();
    const float boost = car && car->InBoost ? Clamp01(car->CurrentAcceleration) : 0.0f;
    // Boost and speed add up. With the defaults, full boost at 50 m/s gives 60 + 15 + 15 = 90
    // degrees.
    const float target = preset.StandardFOV + boost * (preset.BoostFOV - preset.StandardFOV) +
                         Clamp01(Vehicle()->CurrentSpeed / 100.0f) * preset.SpeedFOVOffset;
    cam->fieldOfView = glm::mix(cam->fieldOfView, target, Clamp01(preset.ChangeFovSpeed * dt));
}
// Lets the shake offset wander in a straight line from one random point to the next, picking a new
// point on arrival. CheckObstacles adds the offset to the holder when no wall pulls the camera in.
void CameraController::UpdateShake(const CameraPreset& preset, float dt) {
    if (!preset.EnableShake) {
        CurrentShakeCameraPos = TargetShakeCameraPos = glm::vec3(0.0f);
        return;
    }
    const float speed = Vehicle()->CurrentSpeed;
    const float range = preset.MaxSpeedForMaxShake - preset.MinSpeedForStartShake;
    // Shake strength from 0 to 1, scaling both the reach and the pace: with limits 15 and 60, 37.5
    // m/s gives 0.5. When the limits coincide or are reversed, it switches straight from none to
    // full at the start speed.
    float k = range > 1e-6f ? Clamp01((speed - preset.MinSpeedForStartShake) / range)
                            : (speed >= preset.MinSpeedForStartShake ? 1.0f : 0.0f);
    if (speed < preset.MinSpeedForStartShake) {
        TargetShakeCameraPos = glm::vec3(0.0f);
        // Full pace back to the centre, since the strength is 0 at this speed and would freeze the
        // offset where it is.
        k = 1.0f;
    } else {
        const glm::vec3 left = CurrentShakeCameraPos - TargetShakeCameraPos;
        if (glm::dot(left, left) < 1e-10f) {
            // The distribution needs its lower bound not to exceed its upper one, so a negative
            // radius is made positive.
            const float rx = std::abs(preset.ShakeCameraRadius.x);
            const float ry = std::abs(preset.ShakeCameraRadius.y);
            std::uniform_real_distribution<float> x(-rx, rx), y(-ry, ry);
            TargetShakeCameraPos = glm::vec3(k * x(shakeRandom_), k * y(shakeRandom_), 0.0f);
        }
    }
    CurrentShakeCameraPos = MoveTowards(CurrentShakeCameraPos, TargetShakeCameraPos, k * preset.ShakeSpeed * dt);
}
