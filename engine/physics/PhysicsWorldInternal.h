#pragma once
// What the PhysicsWorld's source files share, and nothing outside engine/physics includes (it
// brings in Bullet): the Bullet objects of one world, the pair filter, and how a collider's
// shape is posed. The world's code is split along its sections:
//   PhysicsWorld.cpp     creation, shutdown and the step (changes applied, actions, Bullet, poses)
//   PhysicsBodies.cpp    registration of colliders and bodies, their placement in Bullet
//                        (compounds, centre of mass), joints
//   PhysicsTriggers.cpp  trigger pairs found after a step and the enter/stay/exit callbacks
//   PhysicsQueries.cpp   ray casts and sphere overlaps

#include <btBulletDynamicsCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTag.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

inline const PhysicsTag* TagOf(const btCollisionObject* o) {
    return o ? static_cast<const PhysicsTag*>(o->getUserPointer()) : nullptr;
}

inline bool MovesDynamically(const PhysicsTag& t) {
    return t.kind == TagKind::Body && !t.kinematic;
}

// Which of our objects may touch: at least one belongs to a rigid body, never two parts of the
// same body, solids only when one of them is a dynamic body, and only colliding layers.
inline bool PairWanted(const PhysicsTag& a, const PhysicsTag& b) {
    if (!a.body && !b.body) return false;
    if (a.body == b.body) return false;
    const bool trigger = a.kind == TagKind::Trigger || b.kind == TagKind::Trigger;
    if (!trigger && !MovesDynamically(a) && !MovesDynamically(b)) return false;
    return Physics::LayersCollide(a.layer, b.layer);
}

class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const PhysicsTag* a = TagOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const PhysicsTag* b = TagOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) {  // objects that are not ours (tools, benchmarks): Bullet's own group rule
            return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0 &&
                   (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) != 0;
        }
        return PairWanted(*a, *b);
    }
};

inline glm::vec3 AbsScale(const Transform& t) {
    return glm::abs(t.lossyScale());
}

// World pose of a collider's shape (its center offset included).
inline void ShapePose(const Collider& c, glm::vec3& pos, glm::quat& rot) {
    const Transform& t = c.transform();
    rot = t.rotation();
    pos = t.TransformPoint(c.center());
}

inline bool SameVec(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-6f)));
}

struct PhysicsWorld::Native {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    PairFilter filter;
    btSphereShape placeholder{0.01f};  // the shape of a body without solid colliders
    Native() : dispatcher(&config), world(&dispatcher, &broadphase, &solver, &config) {}
};

}  // namespace engine::physics
