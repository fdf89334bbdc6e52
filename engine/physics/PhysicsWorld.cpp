/*
 * Creates, finds and tears down the Bullet simulation of a World and advances it one fixed step at
 * a time. Components are held as borrowed pointers, and change stamps, dirty flags and pending
 * requests on them tell PreStep what to push into Bullet. PostStep writes the resulting poses back
 * and records the stamps again, so the simulation's own writes are not taken for moves by code on
 * the next step. Bullet puts a body's origin at its centre of mass while a Transform holds the
 * object's origin, so poses are converted through centerOfMass_ in both directions.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsHost.h"
#include "engine/physics/PhysicsTag.h"
#include "engine/physics/PhysicsWorldInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {
namespace {

// A function-local static, so the table exists by the first call whatever the static
// initialisation order. Both pointers are borrowed: the constructor adds an entry and Shutdown
// erases it.
std::vector<std::pair<const World*, PhysicsWorld*>>& registry() {
    static std::vector<std::pair<const World*, PhysicsWorld*>> r;
    return r;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(&world), native_(std::make_unique<Native>()) {
    native_->world.setForceUpdateAllAabbs(false);  // static objects update their bounds when moved
    native_->world.getPairCache()->setOverlapFilterCallback(&native_->filter);
    native_->world.setGravity(ToBt(Physics::defaultGravity()));
    pairs_.reserve(256);
    newPairs_.reserve(256);
    events_.reserve(256);
    registry().push_back({&world, this});
    world.AddSystem(this);
    // Taking the current version here keeps the first PreStep from treating the layer matrix as
    // changed.
    layerVersion_ = Physics::layerMatrixVersion();
}

PhysicsWorld::~PhysicsWorld() {
    Shutdown();
}

PhysicsWorld* PhysicsWorld::Find(const World& world) {
    for (auto& [w, p] : registry())
        if (w == &world) return p;
    return nullptr;
}

PhysicsWorld& PhysicsWorld::For(World& world) {
    if (PhysicsWorld* p = Find(world)) return *p;
    // The constructor already enters the new simulation in the registry, so a Find made while the
    // host object is being set up returns it instead of leading to a second one. Moving the
    // unique_ptr does not move the object, so p stays valid.
    auto owned = std::make_unique<PhysicsWorld>(world);
    PhysicsWorld& p = *owned;
    GameObject* host = world.CreateObject("[Physics]", &world.dontDestroyOnLoadScene());
    host->AddComponent<PhysicsHost>(std::move(owned));
    return p;
}

btDiscreteDynamicsWorld& PhysicsWorld::dynamicsWorld() const {
    return native_->world;
}

// Runs once: the owner may call it early and the destructor calls it again. Constraints go first
// because they refer to bodies, and every back pointer is cleared so that a component outliving
// this world does not call into it from its own destructor.
void PhysicsWorld::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    btDiscreteDynamicsWorld& w = native_->world;
    for (Joint& j : joints_) w.removeConstraint(j.constraint.get());
    joints_.clear();
    actions_.clear();
    for (Collider* c : colliders_) {
        RemoveFromWorld(*c);
        c->world_ = nullptr;
        c->body_ = nullptr;
        c->childIndex_ = -1;
    }
    for (Rigidbody* rb : bodies_) {
        RemoveFromWorld(*rb);
        if (rb->body_) {
            // With no body, Rigidbody::velocity() and angularVelocity() read these stored copies,
            // so they must be taken before body_ is reset.
            rb->velocity_ = ToGlm(rb->body_->getLinearVelocity());
            rb->angularVelocity_ = ToGlm(rb->body_->getAngularVelocity());
        }
        rb->body_.reset();
        // Released after the body, which uses the compound as its collision shape.
        rb->compound_.reset();
        rb->colliders_.clear();
        rb->world_ = nullptr;
    }
    colliders_.clear();
    bodies_.clear();
    world_->RemoveSystem(this);
    std::erase_if(registry(), [this](const auto& e) { return e.second == this; });
}

// ---- the step -----------------------------------------------------------------------------

void PhysicsWorld::PreStep(float dt) {
    btDiscreteDynamicsWorld& w = native_->world;
    const std::uint32_t version = Physics::layerMatrixVersion();
    const bool matrixChanged = version != layerVersion_;
    layerVersion_ = version;

    for (Rigidbody* rb : bodies_) {
        if (!rb->body_) continue;
        btRigidBody& b = *rb->body_;
        const int layer = rb->gameObject().layer();
        // PairWanted reads the layer from the tag, so the tag is updated before the object is
        // added again. A changed layer matrix affects every object, even those whose own layer
        // stayed the same.
        if (matrixChanged || layer != rb->tag_.layer) {
            rb->tag_.layer = layer;
            ReAdd(b, true);
        }
        const Transform& t = rb->transform();
        if (t.changeStamp() != rb->stamp_) {
            // Moved by code: a teleport of the object (and maybe of its colliders on it).
            const glm::vec3 p = t.position();
            const glm::quat q = t.rotation();
            UpdateCompoundChildren(*rb);
            if (rb->needsRebuild_) {
                RebuildBody(*rb);
            } else {
                // Example: an unrotated object at (0, 1, 0) with centre of mass (0, -0.5, 0) gets
                // its Bullet origin at (0, 0.5, 0).
                b.setCenterOfMassTransform(ToBt(p + q * rb->centerOfMass_, q));
                w.updateSingleAabb(&b);
            }
            // Making both poses equal stops interpolation from drawing the body sliding between
            // the old and the new place.
            rb->prevPos_ = rb->curPos_ = p;
            rb->prevRot_ = rb->curRot_ = q;
            b.activate(true);
            RecordStamps(*rb);
        } else {
            for (Collider* c : rb->colliders_) {
                if (c->transform().changeStamp() != c->stamp_ || c->shapeDirty_) {
                    UpdateCompoundChildren(*rb);
                    if (rb->needsRebuild_) RebuildBody(*rb);
                    RecordStamps(*rb);
                    // One changed collider is enough, since the refresh covers the whole body.
                    break;
                }
            }
        }
        if (rb->hasKinematicTarget_) {
            rb->hasKinematicTarget_ = false;
            const btTransform target =
                ToBt(rb->kinematicPos_ + rb->kinematicRot_ * rb->centerOfMass_, rb->kinematicRot_);
            if (rb->isKinematic_) {
                b.setWorldTransform(target);  // Bullet derives the push velocity from the move
            } else {
                b.setCenterOfMassTransform(target);
                rb->prevPos_ = rb->curPos_ = rb->kinematicPos_;
                rb->prevRot_ = rb->curRot_ = rb->kinematicRot_;
            }
            b.activate(true);
        }
        // Handled before the pending forces, so a force waiting for this step wakes the body
        // again.
        if (rb->wantSleep_) {
            rb->wantSleep_ = false;
            if (!rb->isKinematic_) {
                b.setLinearVelocity(btVector3(0, 0, 0));
                b.setAngularVelocity(btVector3(0, 0, 0));
                b.forceActivationState(ISLAND_SLEEPING);
            }
        }
        if (!rb->isKinematic_) {
            rb->ApplyPendingForces(dt);
            if (b.isActive()) {
                if (rb->drag_ > 0)
                    b.setLinearVelocity(b.getLinearVelocity() * (1.0f / (1.0f + rb->drag_ * dt)));
                if (rb->angularDrag_ > 0)
                    b.setAngularVelocity(b.getAngularVelocity() * (1.0f / (1.0f + rb->angularDrag_ * dt)));
            }
        }
    }

    for (Collider* c : colliders_) {
        if (!c->inWorld_ || !c->object_) continue;
        btCollisionObject& o = *c->object_;
        const int layer = c->gameObject().layer();
        if (matrixChanged || layer != c->tag_.layer) {
            c->tag_.layer = layer;
            ReAdd(o, false);
        }
        if (c->body_ && c->body_->body_) {
            // A trigger riding on a body: place it where the body is now.
            const btTransform& bt = c->body_->body_->getWorldTransform();
            const glm::quat q = ToGlm(bt.getRotation());
            const glm::vec3 p = ToGlm(bt.getOrigin()) - q * c->body_->centerOfMass_;
            o.setWorldTransform(ToBt(p + q * c->localPos_, q * c->localRot_));
            if (c->shapeDirty_) {
                RemoveFromWorld(*c);
                AddToWorld(*c);
            }
            continue;
        }
        if (c->transform().changeStamp() == c->stamp_ && !c->shapeDirty_) continue;
        const glm::vec3 scale = AbsScale(c->transform());
        // The scale is built into the shape, so a new scale needs the shape placed anew, while a
        // plain move below only needs a new pose. SameVec allows for rounding in the computed
        // scale.
        if (c->shapeDirty_ || !SameVec(scale, c->builtScale_)) {
            RemoveFromWorld(*c);
            AddToWorld(*c);
            continue;
        }
        glm::vec3 pos;
        glm::quat rot;
        ShapePose(*c, pos, rot);
        o.setWorldTransform(ToBt(pos, rot));
        o.setInterpolationWorldTransform(o.getWorldTransform());
        // The constructor turned off the refresh of all bounds, so without this call the
        // broadphase would keep the collider at its old place.
        w.updateSingleAabb(&o);
        c->stamp_ = c->transform().changeStamp();
    }
}

namespace {
// Sweeps for continuous collision: the first solid thing a moving shape would meet. Like
// Bullet's own, it ignores surfaces the motion slides along or leaves (a car's body skimming
// the ground must not stop it).
struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
    const PhysicsTag* self;
    // Not normalised: its dot product with a unit normal is the distance the motion goes into the
    // surface, which can be compared directly with allowedPenetration.
    btVector3 motion;
    btScalar allowedPenetration;
    SweepCallback(const PhysicsTag* s, const btVector3& from, const btVector3& to, btScalar allowed)
        : ClosestConvexResultCallback(from, to), self(s), motion(to - from), allowedPenetration(allowed) {}
    // Replaces Bullet's group and mask test with the rule used for contacts. PairWanted also
    // rejects objects of the same body, so a shape does not hit its own siblings.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const PhysicsTag* t = TagOf(o);
        return t && t->kind != TagKind::Trigger && o->hasContactResponse() && PairWanted(*self, *t);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Returning without calling the base leaves the closest hit as it was. Example: for motion
        // (5, 0, 0), a floor with normal (0, 1, 0) gives 0 and is ignored, while a wall with
        // normal (-1, 0, 0) gives -5 and counts when the allowance is below 5.
        if (n.dot(motion) >= -allowedPenetration) return 1.0f;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};
}  // namespace

void PhysicsWorld::ClampFastMotion(Rigidbody& rb) {
    // Bullet's own continuous collision skips compound shapes, and every body here is one: each
    // solid child is swept from its pose before the step to its pose after it, and the body is
    // put back where the first child would have touched.
    btRigidBody& b = *rb.body_;
    // The threshold is squared, hence the comparison with length2() below. Zero means continuous
    // collision is off.
    const float threshold2 = b.getCcdSquareMotionThreshold();
    if (threshold2 <= 0 || !b.isActive() || rb.isKinematic_ || !rb.compound_) return;
    const btTransform end = b.getWorldTransform();
    const btTransform start(ToBt(rb.stepStartRot_), ToBt(rb.stepStart_));
    if ((end.getOrigin() - start.getOrigin()).length2() <= threshold2) return;
    const btScalar allowed = native_->world.getDispatchInfo().m_allowedCcdPenetration;
    btScalar fraction = 1.0f;
    btVector3 normal(0, 0, 0);
    const btCompoundShape& compound = *rb.compound_;
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        const btCollisionShape* child = compound.getChildShape(i);
        // The sweep accepts only convex shapes, and the cast below relies on this check.
        if (!child->isConvex()) continue;
        const btTransform& local = compound.getChildTransform(i);
        const btTransform from = start * local, to = end * local;
        SweepCallback cb(&rb.tag_, from.getOrigin(), to.getOrigin(), allowed);
        native_->world.convexSweepTest(static_cast<const btConvexShape*>(child), from, to, cb, allowed);
        if (cb.hasHit() && cb.m_closestHitFraction < fraction) {
            fraction = cb.m_closestHitFraction;
            normal = cb.m_hitNormalWorld;
        }
    }
    if (fraction >= 1.0f) return;
    btTransform clamped = end;
    // Only the origin is pulled back; the rotation stays that of the step's end. Example: a
    // fraction of 0.25 on a 4 m move leaves the body 1 m from its start.
    clamped.setOrigin(start.getOrigin().lerp(end.getOrigin(), fraction));
    b.setWorldTransform(clamped);
    b.setInterpolationWorldTransform(clamped);
    // Stop the part of the motion that goes into the obstacle; the contact takes it from here.
    const btVector3 n = normal.normalized();
    const btScalar into = b.getLinearVelocity().dot(n);
    // Example: velocity (10, -2, 0) against normal (0, 1, 0) gives into = -2 and leaves (10, 0,
    // 0), so sliding along the surface is kept.
    if (into < 0) b.setLinearVelocity(b.getLinearVelocity() - into * n);
    native_->world.updateSingleAabb(&b);
}

void PhysicsWorld::PostStep() {
    for (Rigidbody* rb : bodies_) {
        if (!rb->body_) continue;
        btRigidBody& b = *rb->body_;
        // Must come before the pose is read, because it may move the body back.
        if (rb->continuousCollision_) ClampFastMotion(*rb);
        const btTransform& t = b.getWorldTransform();
        const glm::quat q = ToGlm(t.getRotation());
        const glm::vec3 p = ToGlm(t.getOrigin()) - q * rb->centerOfMass_;
        // Done even for a body that did not move, so that its previous and current poses become
        // equal and interpolation holds it still.
        rb->prevPos_ = rb->curPos_;
        rb->prevRot_ = rb->curRot_;
        if (p == rb->curPos_ && q == rb->curRot_) continue;  // asleep or held still
        rb->curPos_ = p;
        rb->curRot_ = q;
        rb->transform().SetPositionAndRotation(p, q);
        RecordStamps(*rb);
    }
}

void PhysicsWorld::FixedStep(float dt) {
    // Written as a negation so that a NaN dt is refused along with zero and negative ones.
    if (shutDown_ || !(dt > 0.0f)) return;
    stepping_ = true;
    SyncTopology();
    PreStep(dt);
    // Actions (wheels) run before Bullet's solver, not after it as Bullet would run them: the
    // solver adds gravity within the step, so the suspension and the tyres can balance it in
    // the same step. Run after the solver, a resting car would end every step with g·dt of
    // upward velocity, never sleep and never read zero speed.
    for (std::size_t i = 0; i < actions_.size(); ++i) actions_[i]->updateAction(&native_->world, dt);
    // Taken after PreStep, so a teleport is not part of the path ClampFastMotion sweeps. These are
    // centre of mass poses, as Bullet holds them.
    for (Rigidbody* rb : bodies_)
        if (rb->body_) {
            rb->stepStart_ = ToGlm(rb->body_->getWorldTransform().getOrigin());
            rb->stepStartRot_ = ToGlm(rb->body_->getWorldTransform().getRotation());
        }
    // Zero as the substep limit makes Bullet advance by the whole dt in one step, with no time
    // carried over to the next call.
    native_->world.stepSimulation(dt, 0, dt);
    PostStep();
    // Cleared before the trigger callbacks, which therefore run with the step marked as finished
    // and already counted.
    stepping_ = false;
    ++stepCount_;
    CollectTriggerPairs();
    DeliverTriggers();
}

}  // namespace engine::physics
