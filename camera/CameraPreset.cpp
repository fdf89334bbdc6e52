/*
 * Works out where a view puts the camera for a vehicle of a given size, and lists the view's
 * settings for reflection. The offset comes from two scene nodes whose local poses are blended by
 * size. The view code calls it both when it sets a view at once and when it eases into one, so
 * both end at the same pose.
 */
#include "camera/CameraPreset.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace {

// Reads the pose relative to the node's parent, so moving that parent does not change the camera
// offset.
void NodePose(const engine::Ref<engine::GameObject>& node, glm::vec3& position, glm::quat& rotation) {
    if (engine::GameObject* g = node.Get()) {
        position = g->transform().localPosition();
        rotation = g->transform().localRotation();
    } else {
        position = glm::vec3(0.0f);
        rotation = glm::quat(1, 0, 0, 0);
    }
}

}  // namespace

void CameraPreset::OffsetForVehicleSize(float size, glm::vec3& position, glm::quat& rotation) const {
    // The ordered pair is only for std::clamp, which requires its lower bound not to exceed its
    // upper one; the range below keeps its sign so that reversed sizes can be told apart.
    const float lo = std::min(MinTargetVehicleSize, MaxTargetVehicleSize);
    const float hi = std::max(MinTargetVehicleSize, MaxTargetVehicleSize);
    const float range = MaxTargetVehicleSize - MinTargetVehicleSize;
    // Equal sizes (or reversed ones) would divide by zero: the smallest-vehicle offset then serves.
    const float t = range > 1e-6f ? std::clamp((std::clamp(size, lo, hi) - MinTargetVehicleSize) / range, 0.0f, 1.0f)
                                  : 0.0f;
    glm::vec3 minPos, maxPos;
    glm::quat minRot, maxRot;
    NodePose(MinCameraLocalPosition, minPos, minRot);
    NodePose(MaxCameraLocalPosition, maxPos, maxRot);
    // With sizes 5 and 40, a 22.5 m vehicle gets t = 0.5, so nodes at (0, 2, -5) and (0, 4, -11)
    // give (0, 3, -8). Sizes outside the two stay at the nearer node.
    position = glm::mix(minPos, maxPos, t);
    // The second rotation is negated when the two lie on opposite sides, so the blend turns the
    // short way. Normalising is needed because a linear blend shortens the quaternion.
    rotation = glm::normalize(glm::lerp(minRot, glm::dot(minRot, maxRot) < 0 ? -maxRot : maxRot, t));
}

// Ties each setting to a text name. A new member of the struct needs its own line here to be
// described, and the text is separate from the member, so renaming one does not rename the other.
void CameraPreset::Describe(engine::Fields<CameraPreset>& f) {
    f("cameraRotateSpeedXMultiplier", &CameraPreset::cameraRotateSpeedXMultiplier);
    f("cameraRotateSpeedYMultiplier", &CameraPreset::cameraRotateSpeedYMultiplier);
    f("resetCameraRotOnCamSwitch", &CameraPreset::resetCameraRotOnCamSwitch);
    // Separate from IsFirstPerson: this flag is only passed to listeners by SetActivePreset, while
    // IsFirstPerson decides the seat, the rotation and the offset.
    f("isThisFirstPersonCamera", &CameraPreset::isThisFirstPersonCamera);
    f("PresetName", &CameraPreset::PresetName);
    f("IsFirstPerson", &CameraPreset::IsFirstPerson);
    f("CheckObstacles", &CameraPreset::CheckObstacles);
    f("LookingBackLimitAngle", &CameraPreset::LookingBackLimitAngle);
    f("LookingBackXOffset", &CameraPreset::LookingBackXOffset);
    f("MinCameraLocalPosition", &CameraPreset::MinCameraLocalPosition);
    f("MaxCameraLocalPosition", &CameraPreset::MaxCameraLocalPosition);
    // The order of these two sizes matters: if the minimum is not below the maximum,
    // OffsetForVehicleSize uses the minimum node for every vehicle.
    f("MinTargetVehicleSize", &CameraPreset::MinTargetVehicleSize);
    f("MaxTargetVehicleSize", &CameraPreset::MaxTargetVehicleSize);
    f("VelocityMultiplier", &CameraPreset::VelocityMultiplier);
    f("EnableGForceOffset", &CameraPreset::EnableGForceOffset);
    f("AccelerationGForceMultiplier", &CameraPreset::AccelerationGForceMultiplier);
    f("BrakeGForceMultiplier", &CameraPreset::BrakeGForceMultiplier);
    f("GForceLerp", &CameraPreset::GForceLerp);
    f("EnableRotation", &CameraPreset::EnableRotation);
    f("OnlyYRotation", &CameraPreset::OnlyYRotation);
    f("MinVerticalAngle", &CameraPreset::MinVerticalAngle);
    f("MaxVerticalAngle", &CameraPreset::MaxVerticalAngle);
    f("SetRotationSpeed", &CameraPreset::SetRotationSpeed);
    f("AdditionalRotationMultiplier", &CameraPreset::AdditionalRotationMultiplier);
    f("StandardFOV", &CameraPreset::StandardFOV);
    f("BoostFOV", &CameraPreset::BoostFOV);
    f("SpeedFOVOffset", &CameraPreset::SpeedFOVOffset);
    f("ChangeFovSpeed", &CameraPreset::ChangeFovSpeed);
    f("EnableShake", &CameraPreset::EnableShake);
    f("ShakeCameraRadius", &CameraPreset::ShakeCameraRadius);
    f("ShakeSpeed", &CameraPreset::ShakeSpeed);
    f("MinSpeedForStartShake", &CameraPreset::MinSpeedForStartShake);
    f("MaxSpeedForMaxShake", &CameraPreset::MaxSpeedForMaxShake);
}
