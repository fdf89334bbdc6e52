#pragma once
// ThirdPersonCameraDistanceChange: moves the camera further out as the car speeds up, in the
// third-person view only. The first child of objectToMove (the camera under its holder) is placed
// at d × targetPosition, d = animationCurve(speed / maxSpeed) clamped to 0..1, where the speed
// (the player's rounded speed per hour) is smoothed toward the reading at a rate of 1 per second.
// In any other view the child goes back to its holder's origin.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SearchGate.h"
#include "engine/core/AnimationCurve.h"
#include "rules/PlayerGameManager.h"

class CameraController;

class ThirdPersonCameraDistanceChange : public engine::Component {
public:
    engine::Ref<engine::GameObject> objectToMove;   // its first child is moved
    float maxSpeed = 100.0f;                        // speed per hour at which the curve is read at 1
    glm::vec3 targetPosition{0.0f, 0.0f, -2.0f};    // child offset at d = 1, metres
    std::string presetToApplyAnimation = "ThirdPerson";
    engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear({{0.0f, 0.0f}, {1.0f, 1.0f}});
    float currentSpeed = 0.0f;  // smoothed speed per hour

    bool IsApplying() const { return applying_; }
    // Applies in the named view only (and puts the child back otherwise).
    void HandleViewChanged(int presetIndex);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<ThirdPersonCameraDistanceChange>& f);

private:
    engine::Transform* Child() const;
    CameraController* Camera();

    bool applying_ = false;
    engine::Subscription viewSubscription_;
    engine::Ref<Script::TrafficRuleSystem::PlayerGameManager> player_;
    engine::SearchGate playerGate_;  // looks for the player again only after a PlayerGameManager came or changed
    engine::Ref<CameraController> camera_;
};
