/*
 * Connects colliders and rigid bodies to Bullet: it registers them, decides which body owns each
 * collider, builds the native objects and manages ball joints. Registering only lists a component
 * and marks the topology dirty; SyncTopology later assigns owners, rebuilds the affected bodies
 * and places the remaining colliders. Solid colliders under a body become children of its compound
 * shape, while static colliders and triggers get a collision object of their own. Bullet puts a
 * body's origin at its centre of mass, so poses are converted to and from the game object's origin
 * throughout. Native objects hold raw pointers to shapes and tags, which makes the order of
 * removal and replacement important.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTag.h"
#include "engine/physics/PhysicsWorldInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

// ---- registration -------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& c) {
    // Registering twice with the same world does nothing, so the list holds no duplicates. The
    // fields reset below make the collider count as unplaced, which is what SyncTopology looks
    // for.
    if (shutDown_ || c.world_ == this) return;
    colliders_.push_back(&c);
    c.world_ = this;
    c.body_ = nullptr;
    c.childIndex_ = -1;
    c.inWorld_ = false;
    c.tag_ = PhysicsTag{};
    c.tag_.collider = &c;
    topologyDirty_ = true;
}

void PhysicsWorld::Unregister(Collider& c) {
    if (c.world_ != this) return;
    // Read before body_ and tag_ are cleared below. Only a Body collider sits in a compound; a
    // trigger's body_ is merely the body it follows, which needs no rebuild.
    Rigidbody* owner = c.tag_.kind == TagKind::Body ? c.body_ : nullptr;
    RemoveFromWorld(c);
    // The collider must be off the list and detached before RebuildBody runs, since that collects
    // the children again from colliders_.
    std::erase(colliders_, &c);
    c.world_ = nullptr;
    c.body_ = nullptr;
    c.childIndex_ = -1;
    c.tag_ = PhysicsTag{};
    if (owner && owner->body_) RebuildBody(*owner);  // its compound still points at this shape
    topologyDirty_ = true;
}

void PhysicsWorld::Register(Rigidbody& rb) {
    if (shutDown_ || rb.world_ == this) return;
    bodies_.push_back(&rb);
    rb.world_ = this;
    rb.needsRebuild_ = true;
    rb.tag_ = PhysicsTag{};
    rb.tag_.kind = TagKind::Body;
    rb.tag_.body = &rb;
    const Transform& t = rb.transform();
    rb.prevPos_ = rb.curPos_ = t.position();
    rb.prevRot_ = rb.curRot_ = t.rotation();
    topologyDirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody& rb) {
    if (rb.world_ != this) return;
    // Joints refer to the native body, so they have to go before it is destroyed.
    RemoveJointsOf(rb);
    RemoveFromWorld(rb);
    // The colliders stay registered but count as unplaced, so the next sync attaches them to a
    // Rigidbody further up or makes them static.
    for (Collider* c : colliders_) {
        if (c->body_ != &rb) continue;
        RemoveFromWorld(*c);
        c->body_ = nullptr;
        c->childIndex_ = -1;
        c->tag_.kind = TagKind::Static;
    }
    if (rb.body_) {
        // Saved so that a native body created by a later registration starts with the same motion.
        rb.velocity_ = ToGlm(rb.body_->getLinearVelocity());
        rb.angularVelocity_ = ToGlm(rb.body_->getAngularVelocity());
    }
    // The body goes before the compound because it points at it.
    rb.body_.reset();
    rb.compound_.reset();
    rb.colliders_.clear();
    std::erase(bodies_, &rb);
    rb.world_ = nullptr;
    topologyDirty_ = true;
}

void PhysicsWorld::OnComponentDestroyed(Component& c) {
    // Unregister returns early for a component this world does not hold, so an earlier disable
    // does no harm.
    if (auto* col = dynamic_cast<Collider*>(&c)) {
        Unregister(*col);
    } else if (auto* rb = dynamic_cast<Rigidbody*>(&c)) {
        Unregister(*rb);
    }
}

void PhysicsWorld::AddAction(btActionInterface& action) {
    // Actions are kept by pointer and not owned, so an action must be removed before it is
    // destroyed. Adding one twice has no effect.
    if (shutDown_ || std::find(actions_.begin(), actions_.end(), &action) != actions_.end()) return;
    actions_.push_back(&action);
}

void PhysicsWorld::RemoveAction(btActionInterface& action) {
    auto it = std::find(actions_.begin(), actions_.end(), &action);
    if (it == actions_.end()) return;
    actions_.erase(it);
}

glm::vec3 PhysicsWorld::gravity() const {
    return ToGlm(native_->world.getGravity());
}

void PhysicsWorld::SetGravity(const glm::vec3& g) {
    native_->world.setGravity(ToBt(g));
    for (Rigidbody* rb : bodies_) {
        if (!rb->body_) continue;
        // Each native body holds its own gravity, so the world's setting alone does not reach it.
        // Waking the body lets a sleeping one respond.
        rb->body_->setGravity(rb->useGravity_ ? ToBt(g) : btVector3(0, 0, 0));
        rb->body_->activate();
    }
}

// ---- placement ----------------------------------------------------------------------------

bool PhysicsWorld::EnsureShape(Collider& c, const glm::vec3& scale) {
    // The shape is reused while neither its parameters nor its scale have changed.
    if (c.shape_ && !c.shapeDirty_ && SameVec(scale, c.builtScale_)) return true;
    std::unique_ptr<btCollisionShape> s = c.BuildShape(scale);
    // On failure the old shape and the dirty flag both stay, so the next call tries again.
    if (!s) return false;
    c.shape_ = std::move(s);
    c.builtScale_ = scale;
    c.shapeDirty_ = false;
    return true;
}

void PhysicsWorld::RemoveFromWorld(Collider& c) {
    // object_ is kept for reuse by AddToWorld; only its membership in the world ends.
    if (c.inWorld_ && c.object_) native_->world.removeCollisionObject(c.object_.get());
    c.inWorld_ = false;
}

void PhysicsWorld::RemoveFromWorld(Rigidbody& rb) {
    if (rb.inWorld_ && rb.body_) native_->world.removeRigidBody(rb.body_.get());
    rb.inWorld_ = false;
}

void PhysicsWorld::AddToWorld(Collider& c) {
    const glm::vec3 scale = AbsScale(c.transform());
    // inWorld_ stays false when no shape can be built, so a later topology sync tries the collider
    // again.
    if (!EnsureShape(c, scale)) return;
    glm::vec3 pos;
    glm::quat rot;
    ShapePose(c, pos, rot);
    if (!c.object_) c.object_ = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.object_;
    o.setCollisionShape(c.shape_.get());
    o.setWorldTransform(ToBt(pos, rot));
    o.setInterpolationWorldTransform(o.getWorldTransform());
    o.setFriction(c.friction_);
    o.setRestitution(c.bounciness_);
    const bool trigger = c.isTrigger_;
    // A reused object may have had another role before, so the role flags are cleared before the
    // current ones are set.
    int flags = o.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A trigger with a body moves along with it and is therefore kinematic; triggers without one
    // and solid colliders are static.
    flags |=
        (trigger && c.body_) ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    o.setCollisionFlags(flags);
    c.tag_.kind = trigger ? TagKind::Trigger : TagKind::Static;
    c.tag_.collider = &c;
    c.tag_.body = c.body_;
    c.tag_.layer = c.gameObject().layer();
    o.setUserPointer(&c.tag_);
    if (c.body_) {  // a trigger that follows its body: remember where it sits on it
        // The offset is expressed in the body's frame: for an unrotated body at (10, 0, 0) and a
        // trigger at (10, 2, 0) it is (0, 2, 0).
        const glm::quat inv = glm::inverse(c.body_->transform().rotation());
        c.localPos_ = inv * (pos - c.body_->transform().position());
        c.localRot_ = inv * rot;
    }
    // These masks let each pair through; the layer matrix is not encoded in them. The layer is
    // kept in the tag instead.
    native_->world.addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    o.forceActivationState(trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    native_->world.updateSingleAabb(&o);
    c.stamp_ = c.transform().changeStamp();
    c.inWorld_ = true;
}

void PhysicsWorld::AddToWorld(Rigidbody& rb) {
    if (!rb.body_ || rb.inWorld_) return;
    btRigidBody& b = *rb.body_;
    rb.tag_.layer = rb.gameObject().layer();
    rb.tag_.kinematic = rb.isKinematic_;
    native_->world.addRigidBody(&b, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // A kinematic body must not fall asleep. When it becomes dynamic again, the state has to be
    // reset, or it would stay awake for good.
    if (rb.isKinematic_) {
        b.forceActivationState(DISABLE_DEACTIVATION);
    } else if (b.getActivationState() == DISABLE_DEACTIVATION) {
        b.forceActivationState(ACTIVE_TAG);
    }
    // Comes after addRigidBody because Bullet may assign the world's gravity to the body there.
    b.setGravity(rb.useGravity_ ? native_->world.getGravity() : btVector3(0, 0, 0));
    rb.inWorld_ = true;
}

void PhysicsWorld::ReAdd(btCollisionObject& o, bool isBody) {
    // Removing and adding again drops the object's cached collision pairs, so that they are found
    // and filtered afresh. The activation state is put back afterwards, so a sleeping object is
    // not woken by this.
    const int state = o.getActivationState();
    if (isBody) {
        auto& b = static_cast<btRigidBody&>(o);
        native_->world.removeRigidBody(&b);
        native_->world.addRigidBody(&b, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    } else {
        native_->world.removeCollisionObject(&o);
        native_->world.addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
    o.forceActivationState(state);
    native_->world.updateSingleAabb(&o);
}

void PhysicsWorld::SyncTopology() {
    // Works in three passes: assign owners, rebuild bodies, place the rest. All owners must be
    // known before the first rebuild, since RebuildBody selects children by body_ and tag kind. A
    // collider that moves from one body to another flags both, the old one to drop it and the new
    // one to take it.
    if (!topologyDirty_) return;
    topologyDirty_ = false;
    // Which body each collider belongs to now (the nearest enabled Rigidbody above it).
    for (Collider* c : colliders_) {
        Rigidbody* rb = nullptr;
        for (Transform* t = &c->transform(); t && !rb; t = t->parent()) {
            Rigidbody* r = t->gameObject().GetComponent<Rigidbody>();
            // A Rigidbody not registered here is passed over, and the search goes on to its
            // ancestors.
            if (r && r->world_ == this) rb = r;
        }
        const TagKind want = c->isTrigger_ ? TagKind::Trigger : (rb ? TagKind::Body : TagKind::Static);
        // A collider whose shape could not be built is not placed, so each sync handles it again
        // and flags its body for another rebuild.
        const bool placed = c->inWorld_ || c->childIndex_ >= 0;
        if (placed && c->body_ == rb && c->tag_.kind == want) continue;
        if (c->tag_.kind == TagKind::Body && c->body_) c->body_->needsRebuild_ = true;  // leaves a compound
        RemoveFromWorld(*c);
        c->childIndex_ = -1;
        c->body_ = rb;
        c->tag_.kind = want;
        if (want == TagKind::Body) rb->needsRebuild_ = true;
    }
    for (Rigidbody* rb : bodies_)
        if (rb->needsRebuild_) RebuildBody(*rb);
    for (Collider* c : colliders_)
        if (c->tag_.kind != TagKind::Body && !c->inWorld_) AddToWorld(*c);
}

void PhysicsWorld::RebuildBody(Rigidbody& rb) {
    // The body leaves the world before its shape, mass and flags change, since Bullet caches pairs
    // and bounds for objects in the world; AddToWorld puts it back near the end.
    RemoveFromWorld(rb);
    rb.colliders_.clear();
    for (Collider* c : colliders_)
        if (c->body_ == &rb && c->tag_.kind == TagKind::Body) rb.colliders_.push_back(c);

    const Transform& bt = rb.transform();
    const glm::vec3 bodyPos = bt.position();
    const glm::quat bodyRot = bt.rotation();
    const glm::quat invRot = glm::inverse(bodyRot);

    // Child poses relative to the body object, and their joint bounds.
    glm::vec3 lo(1e30f), hi(-1e30f);
    // Colliders without a shape are squeezed out in place: if the second of three fails, the first
    // and third remain and later get child indices 0 and 1.
    std::size_t kept = 0;
    for (Collider* c : rb.colliders_) {
        const glm::vec3 scale = AbsScale(c->transform());
        if (!EnsureShape(*c, scale)) {
            c->childIndex_ = -1;
            continue;
        }
        rb.colliders_[kept++] = c;
        glm::vec3 pos;
        glm::quat rot;
        ShapePose(*c, pos, rot);
        c->localPos_ = invRot * (pos - bodyPos);
        c->localRot_ = invRot * rot;
        btVector3 mn, mx;
        c->shape_->getAabb(ToBt(c->localPos_, c->localRot_), mn, mx);
        lo = glm::min(lo, ToGlm(mn));
        hi = glm::max(hi, ToGlm(mx));
    }
    rb.colliders_.resize(kept);
    const bool empty = rb.colliders_.empty();
    if (empty) lo = hi = glm::vec3(0.0f);

    // The automatic centre is the middle of the joint bounds, not a volume average, so a small
    // far-off collider can shift it noticeably.
    const glm::vec3 com = !rb.automaticCenterOfMass_ ? rb.authoredCenterOfMass_ : 0.5f * (lo + hi);
    glm::vec3 inertia = rb.authoredInertia_;
    // The authored inertia counts only if all three components are positive; otherwise all are
    // replaced. For mass 12 and extents (1, 2, 3) the box formula gives (13, 10, 5). The 0.05
    // minimum keeps flat or empty bounds from giving zero inertia.
    if (!(inertia.x > 0 && inertia.y > 0 && inertia.z > 0)) {
        const glm::vec3 e = glm::max(hi - lo, glm::vec3(0.05f));  // a solid box filling the bounds
        inertia =
            rb.mass_ / 12.0f * glm::vec3(e.y * e.y + e.z * e.z, e.x * e.x + e.z * e.z, e.x * e.x + e.y * e.y);
    }
    rb.centerOfMass_ = com;
    rb.inertia_ = inertia;

    auto compound =
        std::make_unique<btCompoundShape>(false, static_cast<int>(std::max<std::size_t>(1, kept)));
    for (std::size_t i = 0; i < rb.colliders_.size(); ++i) {
        Collider* c = rb.colliders_[i];
        // The index must match the order of the addChildShape calls, because updateChildTransform
        // later finds the child by it.
        c->childIndex_ = static_cast<int>(i);
        // localPos_ is relative to the game object, so the centre of mass is subtracted to reach
        // Bullet's frame.
        compound->addChildShape(ToBt(c->localPos_ - com, c->localRot_), c->shape_.get());
    }
    // A body without usable colliders still gets a shape; the no-contact flag set below keeps the
    // placeholder from pushing anything.
    if (empty) compound->addChildShape(btTransform::getIdentity(), &native_->placeholder);

    // For an unrotated object at (0, 5, 0) with its centre of mass at (0, 1, 0), the native origin
    // is (0, 6, 0).
    const btTransform pose = ToBt(bodyPos + bodyRot * com, bodyRot);
    if (!rb.body_) {
        // Bullet treats mass 0 as not moved by forces, which suits a kinematic body.
        btRigidBody::btRigidBodyConstructionInfo ci(rb.isKinematic_ ? 0.0f : rb.mass_, nullptr,
                                                    compound.get(),
                                                    rb.isKinematic_ ? btVector3(0, 0, 0) : ToBt(inertia));
        ci.m_startWorldTransform = pose;
        ci.m_linearDamping = 0;  // drag is applied by PreStep with its own law
        ci.m_angularDamping = 0;
        rb.body_ = std::make_unique<btRigidBody>(ci);
        rb.body_->setLinearVelocity(ToBt(rb.velocity_));
        rb.body_->setAngularVelocity(ToBt(rb.angularVelocity_));
        rb.prevPos_ = rb.curPos_ = bodyPos;
        rb.prevRot_ = rb.curRot_ = bodyRot;
    } else {
        // An existing native body is kept, so its velocity and the joints that refer to it survive
        // the rebuild.
        rb.body_->setCollisionShape(compound.get());
        rb.body_->setCenterOfMassTransform(pose);
        rb.ApplyMassProperties();
    }
    // Frees the former compound, which is possible only now that the body points at the new one.
    rb.compound_ = std::move(compound);
    btRigidBody& b = *rb.body_;
    b.setUserPointer(&rb.tag_);
    int flags = b.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (rb.isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (empty) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.setCollisionFlags(flags);
    b.setFlags(rb.useGravity_ ? (b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY)
                              : (b.getFlags() | BT_DISABLE_WORLD_GRAVITY));
    b.setSleepingThresholds(rb.sleepThreshold_, rb.sleepThreshold_);
    if (!empty) {
        // Bullet keeps one friction and one restitution per body, so the first usable collider
        // decides for the whole compound.
        b.setFriction(rb.colliders_.front()->friction_);
        b.setRestitution(rb.colliders_.front()->bounciness_);
    }
    rb.SetContinuousCollision(rb.continuousCollision_);
    rb.needsRebuild_ = false;
    AddToWorld(rb);
    b.activate(true);
    RecordStamps(rb);
}

void PhysicsWorld::UpdateCompoundChildren(Rigidbody& rb) {
    // Refreshes the child poses after colliders have moved relative to their body, without
    // building a new compound.
    if (!rb.compound_) return;
    const Transform& bt = rb.transform();
    const glm::vec3 bodyPos = bt.position();
    const glm::quat invRot = glm::inverse(bt.rotation());
    for (Collider* c : rb.colliders_) {
        const glm::vec3 scale = AbsScale(c->transform());
        // A changed size needs a new shape, which moving children cannot provide, so the work is
        // left to RebuildBody. Children already moved in this loop do no harm, as the rebuild
        // computes all poses again.
        if (!SameVec(scale, c->builtScale_) || c->shapeDirty_) {
            rb.needsRebuild_ = true;
            return;
        }
        glm::vec3 pos;
        glm::quat rot;
        ShapePose(*c, pos, rot);
        c->localPos_ = invRot * (pos - bodyPos);
        c->localRot_ = invRot * glm::quat(rot);
        // Passing false skips the bounds update for each child; recalculateLocalAabb does it once
        // after the loop.
        rb.compound_->updateChildTransform(c->childIndex_,
                                           ToBt(c->localPos_ - rb.centerOfMass_, c->localRot_), false);
    }
    rb.compound_->recalculateLocalAabb();
}

void PhysicsWorld::ApplyCenterOfMass(Rigidbody& rb, const glm::vec3& com) {
    // Without a native body there is nothing to shift; RebuildBody computes the centre again when
    // it creates one.
    if (!rb.body_) {
        rb.centerOfMass_ = com;
        return;
    }
    if (SameVec(com, rb.centerOfMass_)) return;
    btRigidBody& b = *rb.body_;
    const btTransform& t = b.getWorldTransform();
    const glm::quat rot = ToGlm(t.getRotation());
    // Uses the old centre to recover the object's position, so it must run before centerOfMass_ is
    // overwritten. The object itself stays where it is.
    const glm::vec3 objPos = ToGlm(t.getOrigin()) - rot * rb.centerOfMass_;
    // The shift is in world space. With angular velocity (0, 0, 2) and a shift of (1, 0, 0), the
    // linear velocity gains (0, 2, 0).
    const glm::vec3 shift = rot * (com - rb.centerOfMass_);
    // The new centre moves with the body's rotation: keep every point's velocity.
    b.setLinearVelocity(b.getLinearVelocity() + b.getAngularVelocity().cross(ToBt(shift)));
    b.setCenterOfMassTransform(ToBt(objPos + rot * com, rot));
    rb.centerOfMass_ = com;
    if (rb.compound_) {
        // localPos_ is relative to the object and stays valid; only the offset to the new centre
        // changes.
        for (Collider* c : rb.colliders_)
            rb.compound_->updateChildTransform(c->childIndex_, ToBt(c->localPos_ - com, c->localRot_), false);
        rb.compound_->recalculateLocalAabb();
    }
}

void PhysicsWorld::RecordStamps(Rigidbody& rb) {
    rb.stamp_ = rb.transform().changeStamp();
    for (Collider* c : rb.colliders_) c->stamp_ = c->transform().changeStamp();
}

// ---- joints -------------------------------------------------------------------------------

PhysicsWorld::JointId PhysicsWorld::AddBallJoint(Rigidbody& a, Rigidbody& b, const glm::vec3& worldPivot) {
    // Both native bodies must exist already, so a joint cannot be made before the bodies have been
    // built. The result is 0 when no joint is made.
    if (!a.body_ || !b.body_ || &a == &b) return 0;
    const btVector3 pivot = ToBt(worldPivot);
    // The pivot is stored once in each body's own frame; the constraint then pulls the two points
    // together.
    const btVector3 inA = a.body_->getWorldTransform().inverse() * pivot;
    const btVector3 inB = b.body_->getWorldTransform().inverse() * pivot;
    auto c = std::make_unique<btPoint2PointConstraint>(*a.body_, *b.body_, inA, inB);
    // The true argument turns off collisions between the two joined bodies.
    native_->world.addConstraint(c.get(), true);
    a.body_->activate(true);
    b.body_->activate(true);
    const JointId id = nextJoint_++;
    joints_.push_back(Joint{id, std::move(c), &a, &b});
    return id;
}

void PhysicsWorld::RemoveJoint(JointId id) {
    auto it = std::find_if(joints_.begin(), joints_.end(), [id](const Joint& j) { return j.id == id; });
    // An unknown or already removed id is ignored.
    if (it == joints_.end()) return;
    // The world holds only a raw pointer, so the constraint must leave it before erase destroys
    // it. Both bodies are then woken, so that a resting one reacts to the lost support.
    native_->world.removeConstraint(it->constraint.get());
    if (it->a->body_) it->a->body_->activate(true);
    if (it->b->body_) it->b->body_->activate(true);
    joints_.erase(it);
}

void PhysicsWorld::RemoveJointsOf(Rigidbody& rb) {
    // erase returns the next element, so the iterator advances by itself only when nothing was
    // removed.
    for (auto it = joints_.begin(); it != joints_.end();) {
        if (it->a == &rb || it->b == &rb) {
            native_->world.removeConstraint(it->constraint.get());
            it = joints_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::physics
