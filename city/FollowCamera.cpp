/*
 * Moves a camera along behind a car. LateUpdate() finds the target, asks TargetPose() for its
 * drawn pose, works out a place behind and above it, then eases there and aims. placed_ separates
 * the first placement, which jumps, from the later eased ones.
 */
#include "city/FollowCamera.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/PoseInterpolator.h"

namespace city {

void FollowCamera::TargetPose(engine::GameObject& car, glm::vec3& position, glm::vec3& forward) const {
    glm::quat rotation = car.transform().rotation();
    position = car.transform().position();
    if (auto* pose = car.GetComponent<engine::PoseInterpolator>()) pose->CurrentPose(position, rotation);
    forward = rotation * glm::vec3(0, 0, 1);
}

void FollowCamera::LateUpdate() {
    engine::GameObject* car = target.Get();
    if (!car && !targetTag.empty() && targetGate_.Due(gameObject().world())) {
        car = gameObject().world().FindWithTag(targetTag);
        if (car) target = car;
    }
    if (!car) return;

    glm::vec3 carPosition, forward;
    TargetPose(*car, carPosition, forward);
    // Behind the car along its heading on the ground, whatever its pitch.
    glm::vec3 flat(forward.x, 0.0f, forward.z);
    // A car pointing straight up or down has no ground heading to normalise, so +Z stands in and
    // avoids a division by zero.
    flat = glm::length(flat) > 1e-4f ? glm::normalize(flat) : glm::vec3(0, 0, 1);
    const glm::vec3 wanted = carPosition - flat * distance + glm::vec3(0.0f, height, 0.0f);

    engine::Transform& t = transform();
    glm::vec3 position = wanted;
    if (placed_ && followRate > 0.0f) {
        // Exponential easing closes the same share of a fixed gap over a given time whatever the
        // frame rate, and k never exceeds 1, so a long frame cannot overshoot. At rate 4 and 1/60
        // s, k is about 0.064.
        const float k = 1.0f - std::exp(-followRate * engine::Time::deltaTime());
        position = t.position() + (wanted - t.position()) * k;
    }
    placed_ = true;
    t.SetPosition(position);
    // Done after the move, since the aim depends on where the camera now stands.
    t.LookAt(carPosition + glm::vec3(0.0f, lookHeight, 0.0f));
}

void FollowCamera::Describe(engine::Fields<FollowCamera>& f) {
    f("target", &FollowCamera::target);
    f("targetTag", &FollowCamera::targetTag);
    f("distance", &FollowCamera::distance);
    f("height", &FollowCamera::height);
    f("lookHeight", &FollowCamera::lookHeight);
    f("followRate", &FollowCamera::followRate);
}

ZEN_COMPONENT(FollowCamera);

}  // namespace city
