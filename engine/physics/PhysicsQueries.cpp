/*
 * Answers ray casts and sphere overlaps against the Bullet world and reports them in terms of
 * colliders. A ray runs through Bullet's rayTest with a callback that filters objects by tag
 * before the narrow test, maps each result to a collider, checks its layer and sharpens the
 * distance, then either keeps the nearest hit or fills a sorted buffer. Sphere overlaps take
 * candidates from the broadphase by bounding box and leave the exact test to the collider. Buffers
 * are filled in place up to the given capacity, and a world that was shut down reports nothing.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTag.h"
#include "engine/physics/PhysicsWorldInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

// ---- queries ------------------------------------------------------------------------------

namespace {

// Rays longer than this are cut (single precision loses the hit point beyond it).
constexpr float kMaxRayLength = 10000.0f;

// Objects without a tag are never reported. Because a trigger's tag also names the body it
// follows, `ignore` hides that body's own triggers as well as its solid shapes.
bool AcceptObject(const btCollisionObject* o, bool hitTriggers, const Rigidbody* ignore) {
    const PhysicsTag* t = TagOf(o);
    if (!t) return false;
    if (t->kind == TagKind::Trigger && !hitTriggers) return false;
    if (ignore && t->body == ignore) return false;
    return true;
}

// Bullet uses one index field for two things: a negative shape part means the index is a compound
// child, otherwise it is a triangle of a mesh. The one that does not apply stays -1.
Collider* HitCollider(const btCollisionWorld::LocalRayResult& r, int& triangle, int& child) {
    child = -1;
    triangle = -1;
    if (r.m_localShapeInfo) {
        if (r.m_localShapeInfo->m_shapePart < 0)
            child = r.m_localShapeInfo->m_triangleIndex;
        else
            triangle = r.m_localShapeInfo->m_triangleIndex;
    }
    return PhysicsWorld::ColliderOf(r.m_collisionObject, child);
}

// Bullet casts rays against convex shapes iteratively (GJK), which on a big ground box leaves
// millimetres of noise in the hit distance: enough to make a car's springs buzz. Boxes and
// spheres get the exact answer instead.
void RefineHit(const btCollisionObject* o, int child, const btVector3& from, const btVector3& to,
               btScalar& fraction, btVector3& normalWorld) {
    const btCollisionShape* shape = o->getCollisionShape();
    btTransform t = o->getWorldTransform();
    if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        const auto* c = static_cast<const btCompoundShape*>(shape);
        if (child < 0 || child >= c->getNumChildShapes()) return;
        t = t * c->getChildTransform(child);
        shape = c->getChildShape(child);
    }
    // In the shape's own space the box is axis-aligned and the sphere is centred on the origin.
    // Rotation and translation keep proportions along the segment, so a fraction found here also
    // holds in world space.
    const btVector3 a = t.invXform(from), b = t.invXform(to), d = b - a;
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
        // Slab test: the ray is inside the box from the latest entry to the earliest exit over the
        // three axes. With h.x = 1, a.x = -3 and d.x = 4 the x slab gives t0 = 0.5 and t1 = 1, so
        // the hit is at half the ray and the normal is -x, if the other axes do not enter later.
        btScalar enter = 0, exit = 1;
        int axis = -1;
        btScalar side = 0;
        for (int i = 0; i < 3; ++i) {
            if (std::abs(d[i]) < 1e-12f) {
                if (a[i] < -h[i] || a[i] > h[i]) return;  // parallel and outside: keep Bullet's
                continue;
            }
            btScalar t0 = (-h[i] - a[i]) / d[i], t1 = (h[i] - a[i]) / d[i];
            // A ray moving in the positive direction enters through the negative face; a swap
            // means it moves the other way and enters through the positive one.
            btScalar s = -1;
            if (t0 > t1) {
                std::swap(t0, t1);
                s = 1;
            }
            if (t0 > enter) {
                enter = t0;
                axis = i;
                side = s;
            }
            exit = std::min(exit, t1);
        }
        if (axis < 0 || enter > exit) return;  // started inside, or a miss: keep Bullet's answer
        btVector3 n(0, 0, 0);
        n[axis] = side;
        fraction = enter;
        normalWorld = t.getBasis() * n;
    } else if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const btScalar rad = static_cast<const btSphereShape*>(shape)->getRadius();
        const btScalar qa = d.dot(d), qb = 2 * a.dot(d), qc = a.dot(a) - rad * rad;
        const btScalar disc = qb * qb - 4 * qa * qc;
        // No exact answer for a zero-length ray, a miss or a start inside the sphere (qc < 0);
        // Bullet's values stand.
        if (qa <= 0 || disc < 0 || qc < 0) return;
        // The smaller root is the entry point. With a = (-3, 0, 0), d = (4, 0, 0) and radius 1: qa
        // = 16, qb = -24, qc = 8, disc = 64, so hitAt = 16 / 32 = 0.5.
        const btScalar hitAt = (-qb - std::sqrt(disc)) / (2 * qa);
        if (hitAt < 0 || hitAt > 1) return;
        fraction = hitAt;
        normalWorld = t.getBasis() * (a + d * hitAt).normalized();
    }
}


// What the closest-hit and all-hits callbacks share: which objects the ray may meet, the
// collider a result hit (if its layer is in `mask`, with the refined hit fraction and the
// world-space normal), and the hit as the queries report it.
struct MaskedRay : btCollisionWorld::RayResultCallback {
    btVector3 from, to;
    LayerMask mask;
    bool hitTriggers = false;
    const Rigidbody* ignore = nullptr;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return AcceptObject(static_cast<const btCollisionObject*>(proxy->m_clientObject), hitTriggers,
                            ignore);
    }
    Collider* Hit(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace, int& tri, btScalar& fraction,
                  btVector3& n) const {
        int child;
        Collider* c = HitCollider(r, tri, child);
        // The layer is checked on the collider found, not on the Bullet object, because the
        // colliders of one body can sit on game objects with different layers.
        if (!c || !mask.Contains(c->gameObject().layer())) return nullptr;
        fraction = r.m_hitFraction;
        n = normalInWorldSpace ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RefineHit(r.m_collisionObject, child, from, to, fraction, n);
        return c;
    }
    // `length` is the ray's length in metres (from `from` to `to`).
    RaycastHit Report(Collider* c, btScalar fraction, const btVector3& n, int tri, float length) const {
        RaycastHit h;
        h.distance = fraction * length;
        h.point = ToGlm(from.lerp(to, fraction));
        h.normal = ToGlm(n.normalized());
        h.collider = c;
        h.rigidbody = c->attachedRigidbody();
        h.triangleIndex = tri;
        return h;
    }
};

struct ClosestRay final : MaskedRay {
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};
    int triangle = -1;

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int tri;
        btScalar fraction;
        btVector3 n;
        Collider* c = Hit(r, normalInWorldSpace, tri, fraction, n);
        if (!c) return m_closestHitFraction;
        // Bullet compared its own fraction with the best so far, but refining may have moved this
        // hit behind it, so it is compared again. Returning the unchanged best leaves the earlier
        // hit in place.
        if (fraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = fraction;
        m_collisionObject = r.m_collisionObject;
        normal = n;
        collider = c;
        triangle = tri;
        return fraction;
    }
};

struct AllRays final : MaskedRay {
    RaycastHit* out;
    int capacity;
    int count = 0;
    float length;

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int tri;
        btScalar fraction;
        btVector3 n;
        Collider* c = Hit(r, normalInWorldSpace, tri, fraction, n);
        if (!c) return m_closestHitFraction;
        const float dist = fraction * length;
        if (count == capacity && dist >= out[count - 1].distance) return m_closestHitFraction;
        const RaycastHit h = Report(c, fraction, n, tri, length);
        // A full buffer gives up its last entry. With capacity 2 holding distances 3 and 5, a hit
        // at 4 starts at slot 1, overwrites the 5 and leaves 3, 4.
        int i = count < capacity ? count++ : capacity - 1;
        while (i > 0 && out[i - 1].distance > dist) {  // keep the buffer sorted, nearest first
            out[i] = out[i - 1];
            --i;
        }
        out[i] = h;
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;  // keep looking: every hit counts
    }
};

struct SphereQuery final : btBroadphaseAabbCallback {
    glm::vec3 center;
    float radius;
    LayerMask mask;
    bool hitTriggers;
    Collider** out;
    int capacity;
    int count = 0;

    void Consider(Collider* c) {
        if (!c || count >= capacity || !mask.Contains(c->gameObject().layer())) return;
        for (int i = 0; i < count; ++i)
            if (out[i] == c) return;
        if (c->OverlapsSphere(center, radius)) out[count++] = c;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!AcceptObject(o, hitTriggers, nullptr)) return true;
        const PhysicsTag* t = TagOf(o);
        if (t->kind == TagKind::Body) {
            for (Collider* c : t->body->colliders()) Consider(c);
        } else {
            Consider(t->collider);
        }
        return count < capacity;
    }
};

float RayLength(float maxDistance) {
    return std::min(maxDistance, kMaxRayLength);
}

}  // namespace

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit* hit, LayerMask mask, bool hitTriggers, const Rigidbody* ignore) const {
    if (shutDown_) return false;
    const float len = glm::length(direction);
    // Written as negated comparisons so that NaN is rejected along with zero and negative values.
    if (!(len > 1e-6f) || !(maxDistance > 0)) return false;
    const float dist = RayLength(maxDistance);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + direction / len * dist);
    ClosestRay cb;
    cb.from = from;
    cb.to = to;
    cb.mask = mask;
    cb.hitTriggers = hitTriggers;
    cb.ignore = ignore;
    native_->world.rayTest(from, to, cb);
    if (!cb.collider) return false;
    // Uses the clipped length the ray was cast with, since the fraction is relative to it: 0.25 of
    // a 20 m ray is 5 m.
    if (hit) *hit = cb.Report(cb.collider, cb.m_closestHitFraction, cb.normal, cb.triangle, dist);
    return true;
}

int PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                             RaycastHit* results, int capacity, LayerMask mask, bool hitTriggers) const {
    if (shutDown_ || !results || capacity <= 0) return 0;
    const float len = glm::length(direction);
    if (!(len > 1e-6f) || !(maxDistance > 0)) return 0;
    AllRays cb;
    cb.mask = mask;
    cb.hitTriggers = hitTriggers;
    cb.out = results;
    cb.capacity = capacity;
    cb.length = RayLength(maxDistance);
    cb.from = ToBt(origin);
    cb.to = ToBt(origin + direction / len * cb.length);
    native_->world.rayTest(cb.from, cb.to, cb);
    return cb.count;
}

int PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, Collider** results, int capacity,
                                LayerMask mask, bool hitTriggers) const {
    // A radius of zero is allowed and tests a single point; negative or NaN radii return 0.
    if (shutDown_ || !results || capacity <= 0 || !(radius >= 0)) return 0;
    SphereQuery q;
    q.center = center;
    q.radius = radius;
    q.mask = mask;
    q.hitTriggers = hitTriggers;
    q.out = results;
    q.capacity = capacity;
    const btVector3 r(radius, radius, radius);
    native_->broadphase.aabbTest(ToBt(center) - r, ToBt(center) + r, q);
    return q.count;
}

}  // namespace engine::physics
