/*
 * Holds what the collider shapes share: contact settings, registration with the physics world, and
 * geometric queries on the built shape. Setters store a value and raise a flag, so Bullet sees a
 * change only when the world next synchronises. Enabling registers the collider, and disabling or
 * destroying it unregisters it. Bounds and sphere tests first ask ShapeTransform where the shape
 * is, which depends on whether the collider has its own collision object or is a child of a body's
 * compound.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Tests the three corner regions and three edge regions in turn, using dot products along ab and
// ac, and returns at the first match. Only a point that projects inside the triangle reaches the
// end, where va, vb and vc are the unnormalised weights of a, b and c.
glm::vec3 ClosestOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // Ericson, Real-Time Collision Detection 5.1.5.
    const glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const glm::vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // d1 and d3 are the projections on ab measured from a and from b. With ab of length 4 and p
    // one unit along it, d1 = 4 and d3 = -12, so the factor is 4 / 16 = 0.25.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const glm::vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// Records whether a triangle handed over by Bullet comes within the sphere. p and r2, the squared
// radius, must be set before use, and p must be in the same shape-local space as the triangles.
struct TriangleNear final : btTriangleCallback {
    glm::vec3 p;
    float r2;
    bool hit = false;
    void processTriangle(btVector3* tri, int, int) override {
        // Bullet goes on calling for the remaining triangles after a hit, so they are skipped
        // cheaply here.
        if (hit) return;
        const glm::vec3 q =
            ClosestOnTriangle(p, physics::ToGlm(tri[0]), physics::ToGlm(tri[1]), physics::ToGlm(tri[2]));
        const glm::vec3 d = q - p;
        if (glm::dot(d, d) <= r2) hit = true;
    }
};

}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
    // OnDisable leaves world_ null, so this acts only on a collider that is still registered when
    // destroyed.
    if (world_) world_->Unregister(*this);
}

void Collider::SetIsTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    // Switching between trigger and solid changes whether the collider lives in a body's compound
    // or in an object of its own, so the topology must be sorted again; a new shape is not needed.
    if (world_) world_->MarkTopologyDirty();
}

void Collider::SetCenter(const glm::vec3& c) {
    center_ = c;
    MarkShapeDirty();
}

void Collider::SetFriction(float f) {
    friction_ = std::max(0.0f, f);
    // Friction is copied into the Bullet object at placement, so a change has to be flagged like a
    // change of shape.
    MarkShapeDirty();
}

void Collider::SetBounciness(float b) {
    bounciness_ = std::clamp(b, 0.0f, 1.0f);
    MarkShapeDirty();
}

void Collider::MarkShapeDirty() {
    shapeDirty_ = true;
}

Rigidbody* Collider::attachedRigidbody() const {
    // While registered, the owner chosen by the world is the answer, and it can be null until the
    // first sync. The walk up the parents serves unregistered colliders only and takes the nearest
    // Rigidbody, registered or not.
    if (world_) return body_;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Rigidbody* r = t->gameObject().GetComponent<Rigidbody>()) return r;
    return nullptr;
}

void Collider::OnEnable() {
    physics::PhysicsWorld::For(gameObject().world()).Register(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Unregister(*this);
}

namespace {
// Finds the world pose of the shape and returns false when it is not placed. Callers pass object
// only while the collider is in the world by itself, with child -1; otherwise child is the index
// in the body's compound.
bool ShapeTransform(const Collider& c, const btCollisionShape*& shape, btTransform& t,
                    const btCollisionObject* object, const Rigidbody* body, int child,
                    const glm::vec3& localPos, const glm::quat& localRot) {
    (void)c;
    if (!shape) return false;
    if (object && child < 0) {
        t = object->getWorldTransform();
        return true;
    }
    if (body && body->native() && child >= 0) {
        const btTransform& bt = body->native()->getWorldTransform();
        const glm::quat q = physics::ToGlm(bt.getRotation());
        // Bullet's body origin is the centre of mass, while localPos is relative to the game
        // object. With no rotation, a body origin of (0, 6, 0) and a centre of mass of (0, 1, 0)
        // give an object origin of (0, 5, 0).
        const glm::vec3 origin = physics::ToGlm(bt.getOrigin()) - q * body->centerOfMass();
        t = physics::ToBt(origin + q * localPos, q * localRot);
        return true;
    }
    return false;
}
}  // namespace

bool Collider::WorldBounds(glm::vec3& mn, glm::vec3& mx) const {
    const btCollisionShape* s = shape_.get();
    btTransform t;
    if (!ShapeTransform(*this, s, t, inWorld_ ? object_.get() : nullptr, body_, inWorld_ ? -1 : childIndex_,
                        localPos_, localRot_))
        return false;
    btVector3 a, b;
    s->getAabb(t, a, b);
    mn = physics::ToGlm(a);
    mx = physics::ToGlm(b);
    return true;
}

glm::vec3 Collider::boundsMin() const {
    glm::vec3 mn, mx;
    return WorldBounds(mn, mx) ? mn : glm::vec3(0.0f);
}

glm::vec3 Collider::boundsMax() const {
    glm::vec3 mn, mx;
    return WorldBounds(mn, mx) ? mx : glm::vec3(0.0f);
}

bool Collider::OverlapsSphere(const glm::vec3& center, float radius) const {
    const btCollisionShape* s = shape_.get();
    btTransform t;
    if (!ShapeTransform(*this, s, t, inWorld_ ? object_.get() : nullptr, body_, inWorld_ ? -1 : childIndex_,
                        localPos_, localRot_))
        return false;
    const glm::vec3 p = physics::ToGlm(t.invXform(physics::ToBt(center)));  // shape-local point
    switch (s->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const glm::vec3 h = physics::ToGlm(static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin());
            // What remains of p beyond the half extents is the offset to the nearest face, edge or
            // corner; it is zero for a centre inside the box.
            const glm::vec3 q = glm::max(glm::abs(p) - h, glm::vec3(0.0f));
            return glm::dot(q, q) <= radius * radius;
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const float r = static_cast<const btSphereShape*>(s)->getRadius() + radius;
            return glm::dot(p, p) <= r * r;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto* cap = static_cast<const btCapsuleShape*>(s);
            const int axis = cap->getUpAxis();
            glm::vec3 q = p;
            // Subtracting the nearest point of the core segment reduces the capsule to a sphere
            // test. With half height 1, a point at 3 along the axis keeps 2.
            q[axis] -= std::clamp(p[axis], -cap->getHalfHeight(), cap->getHalfHeight());
            const float r = cap->getRadius() + radius;
            return glm::dot(q, q) <= r * r;
        }
        case TRIANGLE_MESH_SHAPE_PROXYTYPE: {
            TriangleNear cb;
            cb.p = p;
            cb.r2 = radius * radius;
            const btVector3 e(radius, radius, radius);
            // The box around the sphere only preselects triangles; TriangleNear makes the exact
            // distance test.
            static_cast<const btConcaveShape*>(s)->processAllTriangles(&cb, physics::ToBt(p) - e,
                                                                       physics::ToBt(p) + e);
            return cb.hit;
        }
        default: {
            if (!s->isConvex()) return false;
            btGjkEpaSolver2::sResults r;
            // This call applies t itself, so it gets the world-space centre, not p.
            const btScalar d = btGjkEpaSolver2::SignedDistance(physics::ToBt(center), 0.0f,
                                                               static_cast<const btConvexShape*>(s), t, r);
            return d <= radius;
        }
    }
}

void Collider::Describe(Fields<Collider>& f) {
    f("isTrigger", &Collider::isTrigger_);
    f("center", &Collider::center_);
    f("friction", &Collider::friction_);
    f("bounciness", &Collider::bounciness_);
}

}  // namespace engine
