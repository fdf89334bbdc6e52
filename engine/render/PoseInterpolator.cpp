/*
 * Keeps the last two recorded poses of an object and blends between them for drawing. RecordPose()
 * shifts the current pose into the previous one and notes the transform's change stamp. PoseAt()
 * compares that stamp first, so a move made outside the recorded steps restarts the history
 * instead of being blended.
 */
#include "engine/render/PoseInterpolator.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {
ComponentSet<PoseInterpolator>& Enabled() {
    static ComponentSet<PoseInterpolator> set;
    return set;
}
}  // namespace

ZEN_COMPONENT(PoseInterpolator);

void PoseInterpolator::Describe(Fields<PoseInterpolator>& f) {
    f("autoRecord", &PoseInterpolator::autoRecord);
}

void PoseInterpolator::OnEnable() {
    // Poses from before a disable must not be blended with the new place.
    Snap();
    Enabled().Add(this);
}
void PoseInterpolator::OnDisable() {
    Enabled().Remove(this);
}

const ComponentSet<PoseInterpolator>& PoseInterpolator::enabledInterpolators() {
    return Enabled();
}

void PoseInterpolator::RecordPose(const glm::vec3& position, const glm::quat& rotation) {
    if (hasPose_) {
        previousPosition_ = currentPosition_;
        previousRotation_ = currentRotation_;
    } else {
        // With no history both ends get the same pose, so the object stands still until a second
        // step arrives.
        previousPosition_ = position;
        previousRotation_ = rotation;
    }
    currentPosition_ = position;
    currentRotation_ = rotation;
    hasPose_ = true;
    // The transform must already hold this step's pose: a write after this call changes the stamp,
    // and PoseAt() would take it for an outside move.
    recordedStamp_ = transform().changeStamp();
}

void PoseInterpolator::RecordTransform() {
    RecordPose(transform().position(), transform().rotation());
}

void PoseInterpolator::Snap() {
    hasPose_ = false;
}

void PoseInterpolator::PoseAt(float alpha, glm::vec3& position, glm::quat& rotation) {
    const Transform& t = transform();
    // Moved since the last recorded step by something other than the physics step: show it
    // where it is now, and blend from there from the next step on.
    if (!hasPose_ || t.changeStamp() != recordedStamp_) {
        RecordTransform();
        // RecordTransform() may have shifted an old pose into the previous slot; overwriting it
        // makes every alpha give the new pose.
        previousPosition_ = currentPosition_;
        previousRotation_ = currentRotation_;
    }
    const float a = std::clamp(alpha, 0.0f, 1.0f);
    position = glm::mix(previousPosition_, currentPosition_, a);
    rotation = glm::slerp(previousRotation_, currentRotation_, a);
}

void PoseInterpolator::CurrentPose(glm::vec3& position, glm::quat& rotation) {
    const World& w = gameObject().world();
    // Time the frame has run past the last fixed step: with a step of 0.02 s, time 1.015 and fixed
    // time 1.0, alpha is 0.75.
    const double leftover = w.time() - w.fixedTime();
    PoseAt(static_cast<float>(leftover / w.fixedDeltaTime()), position, rotation);
}

}  // namespace engine
