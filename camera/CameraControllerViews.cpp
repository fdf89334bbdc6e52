/*
 * Chooses the active view and moves the camera holder to it. A switch goes through ChangeTo, which
 * stores and saves the index, then SoftMoveCamera, which has UpdateActiveCamera settle and
 * announce the view before a coroutine eases the holder to its offset. An inactive camera is set
 * at once instead. _localCamPos holds the view's offset without shake, pull-in or acceleration,
 * and RayDistance follows from it; the obstacle code reads both.
 */
#include "camera/CameraController.h"

#include <cmath>

#include "camera/CameraControllerRig.h"
#include "camera/CameraMath.h"
#include "core/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/save/SaveKeys.h"

using camera::Blend;
using camera::rig::kIdentity;
using camera::rig::SetLocalPose;
using engine::Clamp01;

// ---- views ------------------------------------------------------------------------------

const CameraPreset* CameraController::ActivePreset() const { return PresetAt(ActivePresetIndex); }

const CameraPreset* CameraController::PresetAt(int index) const {
    if (index < 0 || index >= static_cast<int>(CameraPresets.size())) return nullptr;
    return &CameraPresets[static_cast<std::size_t>(index)];
}

// The second modulo brings negative indices into range: with 4 views, -1 becomes 3 and 4 becomes
// 0. An empty list gives 0, which is still not a valid view.
int CameraController::WrapIndex(int index) const {
    const int n = static_cast<int>(CameraPresets.size());
    if (n == 0) return 0;
    return ((index % n) + n) % n;
}

// The index is stored even when no view has it, but listeners hear only of views that exist.
void CameraController::SetActivePreset(int index) {
    ActivePresetIndex = index;
    const CameraPreset* preset = PresetAt(index);
    if (!preset) return;
    onFirstPersonCamActive.Raise(preset->isThisFirstPersonCamera);
    GameManager::NotifyCameraViewChanged(index);
}

// Only the first view with the reverse name counts; a later duplicate never matches.
bool CameraController::IsCurrentCamReverse() const {
    for (std::size_t i = 0; i < CameraPresets.size(); ++i)
        if (CameraPresets[i].PresetName == kReverseViewName) return static_cast<int>(i) == ActivePresetIndex;
    return false;
}

void CameraController::SetNextCamera() {
    if (Halt) {
        StopCoroutine(Halt);
        Halt = {};
    }
    if (CameraPresets.empty()) return;
    ChangeTo(WrapIndex(ActivePresetIndex + 1));
    SoftMoveCamera();
}

// Before ready_ is set, this only stores and saves the choice; no move starts.
void CameraController::SetCamera(int cameraIndex) {
    if (CameraPresets.empty()) return;
    const int index = WrapIndex(cameraIndex);
    if (index != cameraIndex)
        engine::Log::Warning("CameraController on '{}': there is no view {} ({} views); view {} is used", name(),
                             cameraIndex, CameraPresets.size(), index);
    ChangeTo(index);
    if (ready_) SoftMoveCamera();
}

// Expects an index already wrapped, because it is saved as it is. The yaw pivot's position is
// cleared here since only first-person views write it, and a head shift left over would push the
// next view sideways.
void CameraController::ChangeTo(int index) {
    ActivePresetIndex = index;
    LimitedHorizontalRotation = 0.0f;
    if (engine::Transform* yaw = Pivot(HorizontalRotation)) yaw->SetLocalPosition(glm::vec3(0.0f));
    engine::PlayerPrefs::SetInt(SaveKeys::CameraIndex(PlayerIndex), index);
}

void CameraController::SoftMoveCamera() { SoftMoveCamera(true); }

void CameraController::SoftMoveCamera(bool needCheckObstacles) {
    // Must come before the old move is stopped: skipping a first-person view runs SetNextCamera,
    // which starts a move of its own, and that one is then replaced by the move started below.
    UpdateActiveCamera(false);
    if (softMove_) {
        StopCoroutine(softMove_);
        softMove_ = {};
    }
    if (!gameObject().activeInHierarchy()) {
        // Switched off (level end): nothing eases while it is off, so the view is simply set.
        UpdateActiveCamera(true);
        return;
    }
    softMove_ = StartCoroutine(ESoftMoveCamera(needCheckObstacles));
}

// Makes sure the active index names a usable view and announces it. With fastCameraRotation the
// pivots and holder also jump to the view's pose; without it the holder is left for the coroutine
// to ease.
void CameraController::UpdateActiveCamera(bool fastCameraRotation) {
    if (CameraPresets.empty()) return;
    if (!PresetAt(ActivePresetIndex)) {
        const int index = WrapIndex(ActivePresetIndex);
        engine::Log::Warning("CameraController on '{}': view {} does not exist ({} views); view {} is used", name(),
                             ActivePresetIndex, CameraPresets.size(), index);
        ActivePresetIndex = index;
    }
    const CameraPreset& preset = CameraPresets[static_cast<std::size_t>(ActivePresetIndex)];
    if (preset.IsFirstPerson && Vehicle() && !FirstPersonPoint()) {
        // Nowhere to sit: the next view instead (at most once round the list). The skipped view
        // is never announced.
        if (skipping_ >= static_cast<int>(CameraPresets.size())) {
            engine::Log::Error("CameraController on '{}': every view is a first-person view and '{}' has no {}",
                               name(), Vehicle()->name(), kFirstPersonPointName);
            return;
        }
        // Counts how deep the skipping has nested, since SetNextCamera comes back here through
        // SoftMoveCamera. With three first-person views and no seat, the fourth entry finds 3 and
        // stops with the error.
        ++skipping_;
        SetNextCamera();
        --skipping_;
        return;
    }
    SetActivePreset(ActivePresetIndex);
    if (!fastCameraRotation) return;

    engine::Transform* yaw = Pivot(HorizontalRotation);
    engine::Transform* pitch = Pivot(VerticalRotation);
    engine::Transform* holder = Pivot(CameraParentTransform);
    if (preset.EnableRotation) {
        TargetHorizontalRotation = 0.0f;
        TargetVerticalRotation = 0.0f;
        if (yaw) yaw->SetLocalRotation(kIdentity);
        if (pitch) pitch->SetLocalRotation(kIdentity);
    }
    if (preset.IsFirstPerson) {
        _localCamPos = glm::vec3(0.0f);
        if (holder) SetLocalPose(*holder, glm::vec3(0.0f), kIdentity);
        // Zero is below the ray's start distance, so CheckObstacles casts no ray from inside the
        // car.
        RayDistance = 0.0f;
    } else {
        glm::quat rotation;
        preset.OffsetForVehicleSize(VehicleSize(), _localCamPos, rotation);
        if (holder) SetLocalPose(*holder, _localCamPos, rotation);
        RayDistance = glm::length(_localCamPos);
    }
}

// Eases the holder once per frame until it reaches the view's offset. The target is worked out
// once at the start, so a trailer hitched during the move does not change it.
engine::Routine CameraController::ESoftMoveCamera(bool needCheckObstacles) {
    const CameraPreset* preset = ActivePreset();
    if (!preset) co_return;
    glm::vec3 targetPosition(0.0f);
    glm::quat targetRotation = kIdentity;
    if (!preset->IsFirstPerson) preset->OffsetForVehicleSize(VehicleSize(), targetPosition, targetRotation);
    if (preset->resetCameraRotOnCamSwitch) {
        TargetHorizontalRotation = 0.0f;
        TargetVerticalRotation = 0.0f;
    }
    while (true) {
        // Waits for the end of the frame before touching the holder. The pivot and view are
        // fetched again afterwards, as either may have gone in the meantime.
        co_await engine::EndOfFrame();
        engine::Transform* holder = Pivot(CameraParentTransform);
        preset = ActivePreset();
        if (!holder || !preset) break;
        const float k = Clamp01(engine::Time::deltaTime() * ChangeCameraSpeed);
        // Eased from the view's own offset, not from where the obstacle pull-in or the
        // acceleration offset put the camera last frame, so neither builds up over the move.
        _localCamPos = glm::mix(_localCamPos, targetPosition, k);
        const glm::quat rotation = Blend(holder->localRotation(), targetRotation, k);
        SetLocalPose(*holder, _localCamPos, rotation);
        // Reaches past the camera by the gap to be kept, so a wall just behind the wanted position
        // is noticed too.
        RayDistance = glm::length(_localCamPos) + DistanceToObstacle;
        // The acceleration offset is skipped during a pull-in, where it could push the camera back
        // into the wall. Otherwise it is applied to a holder position freshly written this frame,
        // so it does not add up.
        if (!(needCheckObstacles && CheckObstacles(*preset))) AccelerationOffset(*preset);
        const glm::vec3 left = _localCamPos - targetPosition;
        // Done within 0.00001 m and almost no remaining turn. The absolute value matters because a
        // quaternion and its negative are the same rotation.
        if (glm::dot(left, left) < 1e-10f && std::abs(glm::dot(rotation, targetRotation)) > 0.999999f) {
            RayDistance = glm::length(targetPosition) + DistanceToObstacle;
            break;
        }
    }
    softMove_ = {};
}

bool CameraController::IsSoftMoving() const {
    // The handle alone is not enough: a move that ends early for want of a view does not clear it,
    // so the scheduler is asked as well.
    return softMove_ && gameObject().world().scheduler().IsRunning(softMove_);
}
