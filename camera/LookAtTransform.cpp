/*
 * Each late frame rebuilds the local rotation from the target's current position, so nothing is
 * carried over between frames.
 */
#include "camera/LookAtTransform.h"

#include "camera/CameraMath.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

void LookAtTransform::LateUpdate() {
    engine::GameObject* target = TargetTransform.Get();
    if (!target) return;
    engine::Transform& t = transform();
    const engine::Transform* parent = t.parent();
    // Undoes the parent's rotation because the result is written as a local rotation; without a
    // parent the identity leaves world directions as they are.
    const glm::quat toParent = parent ? glm::inverse(parent->rotation()) : glm::quat(1, 0, 0, 0);
    glm::vec3 dir = toParent * (target->transform().position() - t.position()) + LocalPositionOffset;
    // The previous rotation is kept in this case.
    if (glm::dot(dir, dir) < 1e-10f) return;  // on the target: no direction to look in
    const glm::quat look = camera::LookRotation(dir, toParent * glm::vec3(0, 1, 0));
    // Multiplying on the right applies the offset about the already turned object's own axes.
    t.SetLocalRotation(glm::normalize(look * engine::EulerToQuat(RotationOffset)));
}

void LookAtTransform::Describe(engine::Fields<LookAtTransform>& f) {
    f("TargetTransform", &LookAtTransform::TargetTransform);
    f("LocalPositionOffset", &LookAtTransform::LocalPositionOffset);
    f("RotationOffset", &LookAtTransform::RotationOffset);
}

ZEN_COMPONENT(LookAtTransform);
