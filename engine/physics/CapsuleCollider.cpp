/*
 * Turns a radius, a total height and an axis into a Bullet capsule. The setters only store values
 * and mark the shape dirty; BuildShape reads them later, when the physics world needs a shape for
 * a given scale.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace engine {

void CapsuleCollider::SetRadius(float r) {
    radius_ = std::abs(r);
    MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float h) {
    height_ = std::abs(h);
    MarkShapeDirty();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Error("CapsuleCollider on '{}': direction must be 0 (X), 1 (Y) or 2 (Z), not {}", name(), axis);
        return;
    }
    direction_ = axis;
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const glm::vec3& scale) {
    int axis = direction_;
    // Describe binds direction_ as a plain field, so a value can arrive here without
    // SetDirection's range check.
    if (axis < 0 || axis > 2) {
        Log::Error("CapsuleCollider on '{}': direction {} is not 0, 1 or 2; using 1 (Y)", name(), axis);
        axis = 1;
    }
    const int a1 = (axis + 1) % 3, a2 = (axis + 2) % 3;
    // A capsule stays round, so the larger of the two cross-axis scales sets the radius.
    const float r = std::max(0.001f, std::abs(radius_) * std::max(scale[a1], scale[a2]));
    // Bullet takes only the straight part, so both caps come off: radius 0.5 and height 2 at scale
    // 1 leave 1. A height below 2r gives 0, a sphere.
    const float cylinder = std::max(0.0f, std::abs(height_) * scale[axis] - 2.0f * r);
    switch (axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default:
            return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& f) {
    f.Inherit<Collider>();
    f("radius", &CapsuleCollider::radius_);
    f("height", &CapsuleCollider::height_);
    f("direction", &CapsuleCollider::direction_);
}

ZEN_COMPONENT(CapsuleCollider);

}  // namespace engine
