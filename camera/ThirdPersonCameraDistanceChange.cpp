/*
 * View changes set applying_, and Update turns the player's speed into an offset for the child
 * while that flag is set. The camera controller and the player are looked up once and then kept in
 * references. The smoothed speed lives in currentSpeed between frames.
 */
#include "camera/ThirdPersonCameraDistanceChange.h"

#include <algorithm>

#include "camera/CameraController.h"
#include "core/GameManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using Script::TrafficRuleSystem::PlayerGameManager;

// Null when objectToMove is unset, so callers check the result before moving anything.
engine::Transform* ThirdPersonCameraDistanceChange::Child() const {
    engine::GameObject* g = objectToMove.Get();
    return g ? g->transform().GetChild(0) : nullptr;
}

// Prefers a controller above this object and searches the world only if there is none, inactive
// ones included. The search runs again while the reference is empty.
CameraController* ThirdPersonCameraDistanceChange::Camera() {
    if (!camera_) {
        CameraController* c = GetComponentInParent<CameraController>(true);
        if (!c) c = gameObject().world().FindObjectOfType<CameraController>(true);
        camera_ = c;
    }
    return camera_.Get();
}

void ThirdPersonCameraDistanceChange::Start() {
    // Applies from the start when the camera is in the named view (or there is no camera to ask).
    CameraController* cam = Camera();
    const CameraPreset* preset = cam ? cam->ActivePreset() : nullptr;
    applying_ = !cam || !preset || preset->PresetName == presetToApplyAnimation;
    viewSubscription_ =
        GameManager::OnCameraViewChanged().Subscribe([this](int index) { HandleViewChanged(index); });
}

void ThirdPersonCameraDistanceChange::OnDestroy() {
    viewSubscription_.Reset();
}

void ThirdPersonCameraDistanceChange::HandleViewChanged(int presetIndex) {
    CameraController* cam = Camera();
    const CameraPreset* preset = cam ? cam->PresetAt(presetIndex) : nullptr;
    // Unlike in Start, a missing camera or preset counts as not applying here.
    applying_ = preset && preset->PresetName == presetToApplyAnimation;
    if (!applying_)
        if (engine::Transform* child = Child()) child->SetLocalPosition(glm::vec3(0.0f));
}

void ThirdPersonCameraDistanceChange::Update() {
    // Learnt when the car appears, whether or not this view is in use yet: switching to it later
    // searches nothing.
    if (!player_ && playerGate_.Due(gameObject().world().typeGeneration<PlayerGameManager>()))
        player_ = gameObject().world().FindObjectOfType<PlayerGameManager>();
    // While another view is in use currentSpeed is frozen, so on return the smoothing goes on from
    // the old value.
    if (!applying_) return;
    const PlayerGameManager* player = player_.Get();
    engine::Transform* child = Child();
    if (!player || !child) return;
    // Keeps the division below finite when maxSpeed is zero or negative.
    const float top = std::max(maxSpeed, 1e-3f);
    const float speed = std::clamp(static_cast<float>(player->CurrentSpeed()), 0.0f, top);
    // Moves a fraction of the gap equal to the frame time: from 0 towards 50 in a 0.02 s frame
    // gives 1. The clamp stops a frame longer than a second from overshooting.
    currentSpeed = glm::mix(currentSpeed, speed, std::clamp(engine::Time::deltaTime(), 0.0f, 1.0f));
    // With the default linear curve and a top of 100, a smoothed speed of 50 gives 0.5, which puts
    // the child at (0, 0, -1) for the default target.
    const float d = std::clamp(animationCurve.Evaluate(currentSpeed / top), 0.0f, 1.0f);
    child->SetLocalPosition(d * targetPosition);
}

void ThirdPersonCameraDistanceChange::Describe(engine::Fields<ThirdPersonCameraDistanceChange>& f) {
    f("objectToMove", &ThirdPersonCameraDistanceChange::objectToMove);
    f("maxSpeed", &ThirdPersonCameraDistanceChange::maxSpeed);
    f("targetPosition", &ThirdPersonCameraDistanceChange::targetPosition);
    f("presetToApplyAnimation", &ThirdPersonCameraDistanceChange::presetToApplyAnimation);
    f("animationCurve", &ThirdPersonCameraDistanceChange::animationCurve);
}

ZEN_COMPONENT(ThirdPersonCameraDistanceChange);
