/*
 * Builds the Bullet sphere for a collider from its radius and the scale the caller passes.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"

namespace engine {

void SphereCollider::SetRadius(float r) {
    radius_ = std::abs(r);
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const glm::vec3& scale) {
    // Scale (1, 3, 2) with radius 0.5 gives 1.5; the 0.001 floor keeps a zero radius from making
    // an empty shape.
    const float s = std::max({scale.x, scale.y, scale.z});
    return std::make_unique<btSphereShape>(std::max(0.001f, std::abs(radius_) * s));
}

void SphereCollider::Describe(Fields<SphereCollider>& f) {
    f.Inherit<Collider>();
    f("radius", &SphereCollider::radius_);
}

ZEN_COMPONENT(SphereCollider);

}  // namespace engine
