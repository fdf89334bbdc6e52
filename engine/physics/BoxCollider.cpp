/*
 * Stores a box size and builds the matching Bullet shape from it, marking the shape dirty when
 * SetSize changes it.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BulletMath.h"

namespace engine {

void BoxCollider::SetSize(const glm::vec3& s) {
    size_ = glm::abs(s);
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const glm::vec3& scale) {
    // Bullet takes half extents, floored here at 0.001. A smallest side of 0.1 at scale 1 gives
    // 0.05, and a margin of 0.2 * 0.05 = 0.01.
    const glm::vec3 half = glm::max(0.5f * glm::abs(size_) * scale, glm::vec3(0.001f));
    auto box = std::make_unique<btBoxShape>(physics::ToBt(half));
    // The margin lies inside the box; keep it small against thin boxes.
    box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
    return box;
}

void BoxCollider::Describe(Fields<BoxCollider>& f) {
    f.Inherit<Collider>();
    f("size", &BoxCollider::size_);
}

ZEN_COMPONENT(BoxCollider);

}  // namespace engine
