#include "camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {

// Start of the obstacle ray, away from the target point (which lies inside the car).
constexpr float kRayStart = 0.2f;

}  // namespace

// ---- obstacles --------------------------------------------------------------------------

bool CameraController::CheckObstacles(const CameraPreset& preset) {
    engine::Transform* holder = Pivot(CameraParentTransform);
    if (!holder) return false;
    // The pull-in only keeps walls out of the picture: no ray when nothing is drawn.
    if (preset.CheckObstacles && RayDistance > kRayStart && gameObject().world().presenting()) {
        const glm::vec3 root = transform().position();
        // The camera may sit off its holder (the speed-dependent distance moves it back): the ray
        // goes to where the camera itself is wanted, and a pull-in places the camera, not just
        // its holder, in front of the wall.
        glm::vec3 cameraOffset(0.0f);
        if (engine::Camera* cam = MainCamera.Get(); cam && cam->transform().parent() == holder)
            cameraOffset = holder->TransformPoint(cam->transform().localPosition()) - holder->position();
        // Towards where the view puts the camera (not where a pull-in left it last frame).
        const glm::vec3 wanted =
            (holder->parent() ? holder->parent()->TransformPoint(_localCamPos) : _localCamPos) + cameraOffset;
        const glm::vec3 toWanted = wanted - root;
        const float len = glm::length(toWanted);
        if (len >= 1e-5f) {
            const glm::vec3 d = toWanted / len;
            // Also far enough to see a wall the acceleration offset would push the camera into.
            const float pushBack = preset.EnableGForceOffset
                                       ? std::abs(CarSpeedDelta) * std::max(preset.AccelerationGForceMultiplier,
                                                                            preset.BrakeGForceMultiplier)
                                       : 0.0f;
            const float rayLength = RayDistance + glm::length(cameraOffset) + pushBack - kRayStart;
            const int n = engine::Physics::RaycastNonAlloc(root + d * kRayStart, d, hits_.data(), kRayHits, rayLength,
                                                          ObstacleMask, engine::QueryTriggerInteraction::Ignore);
            const engine::RaycastHit* nearest = nullptr;
            for (int i = 0; i < n; ++i) {
                const engine::RaycastHit& h = hits_[static_cast<std::size_t>(i)];
                if (!h.collider || h.collider->isTrigger() || h.rigidbody || h.collider->attachedRigidbody())
                    continue;
                if (!nearest || h.distance < nearest->distance) nearest = &h;
            }
            if (nearest) {
                // The gap kept in front of the wall, never further out than the view wants.
                const float fromRoot = glm::length(nearest->point - root);
                const glm::vec3 cameraAt =
                    fromRoot > DistanceToObstacle ? root + d * std::min(fromRoot - DistanceToObstacle, len) : root;
                holder->SetPosition(cameraAt - cameraOffset);
                return true;
            }
        }
    }
    holder->SetLocalPosition(_localCamPos + CurrentShakeCameraPos);
    return false;
}

void CameraController::AccelerationOffset(const CameraPreset& preset) {
    if (!preset.EnableGForceOffset) return;
    engine::Transform* holder = Pivot(CameraParentTransform);
    if (!holder) return;
    glm::vec3 p = holder->localPosition();
    p.z -= CarSpeedDelta * (CarSpeedDelta > 0.0f ? preset.AccelerationGForceMultiplier : preset.BrakeGForceMultiplier);
    holder->SetLocalPosition(p);
}
