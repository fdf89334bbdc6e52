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
#include "engine/physics/Rigidbody.h"

namespace engine::physics {
namespace {

// Rays longer than this are cut (single precision loses the hit point beyond it).
constexpr float kMaxRayLength = 10000.0f;

std::vector<std::pair<const World*, PhysicsWorld*>>& registry() {
    static std::vector<std::pair<const World*, PhysicsWorld*>> r;
    return r;
}

const PhysicsTag* TagOf(const btCollisionObject* o) {
    return o ? static_cast<const PhysicsTag*>(o->getUserPointer()) : nullptr;
}

bool MovesDynamically(const PhysicsTag& t) {
    return t.kind == TagKind::Body && !t.kinematic;
}

// Which of our objects may touch: at least one belongs to a rigid body, never two parts of the
// same body, solids only when one of them is a dynamic body, and only colliding layers.
bool PairWanted(const PhysicsTag& a, const PhysicsTag& b) {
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

glm::vec3 AbsScale(const Transform& t) {
    return glm::abs(t.lossyScale());
}

// World pose of a collider's shape (its center offset included).
void ShapePose(const Collider& c, glm::vec3& pos, glm::quat& rot) {
    const Transform& t = c.transform();
    rot = t.rotation();
    pos = t.TransformPoint(c.center());
}

bool SameVec(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-6f)));
}

Collider* ResolveCollider(ObjectId id) {
    return dynamic_cast<Collider*>(Object::Resolve(id));
}

}  // namespace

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

PhysicsWorld::PhysicsWorld(World& world) : world_(&world), native_(std::make_unique<Native>()) {
    native_->world.setForceUpdateAllAabbs(false);  // static objects update their bounds when moved
    native_->world.getPairCache()->setOverlapFilterCallback(&native_->filter);
    native_->world.setGravity(ToBt(Physics::defaultGravity()));
    pairs_.reserve(256);
    newPairs_.reserve(256);
    events_.reserve(256);
    registry().push_back({&world, this});
    world.AddSystem(this);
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
    auto owned = std::make_unique<PhysicsWorld>(world);
    PhysicsWorld& p = *owned;
    GameObject* host = world.CreateObject("[Physics]", &world.dontDestroyOnLoadScene());
    host->AddComponent<PhysicsHost>(std::move(owned));
    return p;
}

btDiscreteDynamicsWorld& PhysicsWorld::dynamicsWorld() const {
    return native_->world;
}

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
            rb->velocity_ = ToGlm(rb->body_->getLinearVelocity());
            rb->angularVelocity_ = ToGlm(rb->body_->getAngularVelocity());
        }
        rb->body_.reset();
        rb->compound_.reset();
        rb->colliders_.clear();
        rb->world_ = nullptr;
    }
    colliders_.clear();
    bodies_.clear();
    world_->RemoveSystem(this);
    std::erase_if(registry(), [this](const auto& e) { return e.second == this; });
}

// ---- registration -------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& c) {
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
    Rigidbody* owner = c.tag_.kind == TagKind::Body ? c.body_ : nullptr;
    RemoveFromWorld(c);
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
    RemoveJointsOf(rb);
    RemoveFromWorld(rb);
    for (Collider* c : colliders_) {
        if (c->body_ != &rb) continue;
        RemoveFromWorld(*c);
        c->body_ = nullptr;
        c->childIndex_ = -1;
        c->tag_.kind = TagKind::Static;
    }
    if (rb.body_) {
        rb.velocity_ = ToGlm(rb.body_->getLinearVelocity());
        rb.angularVelocity_ = ToGlm(rb.body_->getAngularVelocity());
    }
    rb.body_.reset();
    rb.compound_.reset();
    rb.colliders_.clear();
    std::erase(bodies_, &rb);
    rb.world_ = nullptr;
    topologyDirty_ = true;
}

void PhysicsWorld::OnComponentDestroyed(Component& c) {
    if (auto* col = dynamic_cast<Collider*>(&c)) {
        Unregister(*col);
    } else if (auto* rb = dynamic_cast<Rigidbody*>(&c)) {
        Unregister(*rb);
    }
}

void PhysicsWorld::AddAction(btActionInterface& action) {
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
        rb->body_->setGravity(rb->useGravity_ ? ToBt(g) : btVector3(0, 0, 0));
        rb->body_->activate();
    }
}

// ---- placement ----------------------------------------------------------------------------

bool PhysicsWorld::EnsureShape(Collider& c, const glm::vec3& scale) {
    if (c.shape_ && !c.shapeDirty_ && SameVec(scale, c.builtScale_)) return true;
    std::unique_ptr<btCollisionShape> s = c.BuildShape(scale);
    if (!s) return false;
    c.shape_ = std::move(s);
    c.builtScale_ = scale;
    c.shapeDirty_ = false;
    return true;
}

void PhysicsWorld::RemoveFromWorld(Collider& c) {
    if (c.inWorld_ && c.object_) native_->world.removeCollisionObject(c.object_.get());
    c.inWorld_ = false;
}

void PhysicsWorld::RemoveFromWorld(Rigidbody& rb) {
    if (rb.inWorld_ && rb.body_) native_->world.removeRigidBody(rb.body_.get());
    rb.inWorld_ = false;
}

void PhysicsWorld::AddToWorld(Collider& c) {
    const glm::vec3 scale = AbsScale(c.transform());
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
    int flags = o.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    flags |=
        (trigger && c.body_) ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    o.setCollisionFlags(flags);
    c.tag_.kind = trigger ? TagKind::Trigger : TagKind::Static;
    c.tag_.collider = &c;
    c.tag_.body = c.body_;
    c.tag_.layer = c.gameObject().layer();
    o.setUserPointer(&c.tag_);
    if (c.body_) {  // a trigger that follows its body: remember where it sits on it
        const glm::quat inv = glm::inverse(c.body_->transform().rotation());
        c.localPos_ = inv * (pos - c.body_->transform().position());
        c.localRot_ = inv * rot;
    }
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
    if (rb.isKinematic_) {
        b.forceActivationState(DISABLE_DEACTIVATION);
    } else if (b.getActivationState() == DISABLE_DEACTIVATION) {
        b.forceActivationState(ACTIVE_TAG);
    }
    b.setGravity(rb.useGravity_ ? native_->world.getGravity() : btVector3(0, 0, 0));
    rb.inWorld_ = true;
}

void PhysicsWorld::ReAdd(btCollisionObject& o, bool isBody) {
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
    if (!topologyDirty_) return;
    topologyDirty_ = false;
    // Which body each collider belongs to now (the nearest enabled Rigidbody above it).
    for (Collider* c : colliders_) {
        Rigidbody* rb = nullptr;
        for (Transform* t = &c->transform(); t && !rb; t = t->parent()) {
            Rigidbody* r = t->gameObject().GetComponent<Rigidbody>();
            if (r && r->world_ == this) rb = r;
        }
        const TagKind want = c->isTrigger_ ? TagKind::Trigger : (rb ? TagKind::Body : TagKind::Static);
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

    const glm::vec3 com = !rb.automaticCenterOfMass_ ? rb.authoredCenterOfMass_ : 0.5f * (lo + hi);
    glm::vec3 inertia = rb.authoredInertia_;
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
        c->childIndex_ = static_cast<int>(i);
        compound->addChildShape(ToBt(c->localPos_ - com, c->localRot_), c->shape_.get());
    }
    if (empty) compound->addChildShape(btTransform::getIdentity(), &native_->placeholder);

    const btTransform pose = ToBt(bodyPos + bodyRot * com, bodyRot);
    if (!rb.body_) {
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
        rb.body_->setCollisionShape(compound.get());
        rb.body_->setCenterOfMassTransform(pose);
        rb.ApplyMassProperties();
    }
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
    if (!rb.compound_) return;
    const Transform& bt = rb.transform();
    const glm::vec3 bodyPos = bt.position();
    const glm::quat invRot = glm::inverse(bt.rotation());
    for (Collider* c : rb.colliders_) {
        const glm::vec3 scale = AbsScale(c->transform());
        if (!SameVec(scale, c->builtScale_) || c->shapeDirty_) {
            rb.needsRebuild_ = true;
            return;
        }
        glm::vec3 pos;
        glm::quat rot;
        ShapePose(*c, pos, rot);
        c->localPos_ = invRot * (pos - bodyPos);
        c->localRot_ = invRot * glm::quat(rot);
        rb.compound_->updateChildTransform(c->childIndex_,
                                           ToBt(c->localPos_ - rb.centerOfMass_, c->localRot_), false);
    }
    rb.compound_->recalculateLocalAabb();
}

void PhysicsWorld::ApplyCenterOfMass(Rigidbody& rb, const glm::vec3& com) {
    if (!rb.body_) {
        rb.centerOfMass_ = com;
        return;
    }
    if (SameVec(com, rb.centerOfMass_)) return;
    btRigidBody& b = *rb.body_;
    const btTransform& t = b.getWorldTransform();
    const glm::quat rot = ToGlm(t.getRotation());
    const glm::vec3 objPos = ToGlm(t.getOrigin()) - rot * rb.centerOfMass_;
    const glm::vec3 shift = rot * (com - rb.centerOfMass_);
    // The new centre moves with the body's rotation: keep every point's velocity.
    b.setLinearVelocity(b.getLinearVelocity() + b.getAngularVelocity().cross(ToBt(shift)));
    b.setCenterOfMassTransform(ToBt(objPos + rot * com, rot));
    rb.centerOfMass_ = com;
    if (rb.compound_) {
        for (Collider* c : rb.colliders_)
            rb.compound_->updateChildTransform(c->childIndex_, ToBt(c->localPos_ - com, c->localRot_), false);
        rb.compound_->recalculateLocalAabb();
    }
}

void PhysicsWorld::RecordStamps(Rigidbody& rb) {
    rb.stamp_ = rb.transform().changeStamp();
    for (Collider* c : rb.colliders_) c->stamp_ = c->transform().changeStamp();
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
                b.setCenterOfMassTransform(ToBt(p + q * rb->centerOfMass_, q));
                w.updateSingleAabb(&b);
            }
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
    btVector3 motion;
    btScalar allowedPenetration;
    SweepCallback(const PhysicsTag* s, const btVector3& from, const btVector3& to, btScalar allowed)
        : ClosestConvexResultCallback(from, to), self(s), motion(to - from), allowedPenetration(allowed) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const PhysicsTag* t = TagOf(o);
        return t && t->kind != TagKind::Trigger && o->hasContactResponse() && PairWanted(*self, *t);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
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
    clamped.setOrigin(start.getOrigin().lerp(end.getOrigin(), fraction));
    b.setWorldTransform(clamped);
    b.setInterpolationWorldTransform(clamped);
    // Stop the part of the motion that goes into the obstacle; the contact takes it from here.
    const btVector3 n = normal.normalized();
    const btScalar into = b.getLinearVelocity().dot(n);
    if (into < 0) b.setLinearVelocity(b.getLinearVelocity() - into * n);
    native_->world.updateSingleAabb(&b);
}

void PhysicsWorld::PostStep() {
    for (Rigidbody* rb : bodies_) {
        if (!rb->body_) continue;
        btRigidBody& b = *rb->body_;
        if (rb->continuousCollision_) ClampFastMotion(*rb);
        const btTransform& t = b.getWorldTransform();
        const glm::quat q = ToGlm(t.getRotation());
        const glm::vec3 p = ToGlm(t.getOrigin()) - q * rb->centerOfMass_;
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
    if (shutDown_ || !(dt > 0.0f)) return;
    stepping_ = true;
    SyncTopology();
    PreStep(dt);
    // Actions (wheels) run before Bullet's solver, not after it as Bullet would run them: the
    // solver adds gravity within the step, so the suspension and the tyres can balance it in
    // the same step. Run after the solver, a resting car would end every step with g·dt of
    // upward velocity, never sleep and never read zero speed.
    for (std::size_t i = 0; i < actions_.size(); ++i) actions_[i]->updateAction(&native_->world, dt);
    for (Rigidbody* rb : bodies_)
        if (rb->body_) {
            rb->stepStart_ = ToGlm(rb->body_->getWorldTransform().getOrigin());
            rb->stepStartRot_ = ToGlm(rb->body_->getWorldTransform().getRotation());
        }
    native_->world.stepSimulation(dt, 0, dt);
    PostStep();
    stepping_ = false;
    ++stepCount_;
    CollectTriggerPairs();
    DeliverTriggers();
}

// ---- triggers -----------------------------------------------------------------------------

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    const PhysicsTag* t = TagOf(object);
    if (!t) return nullptr;
    if (t->kind != TagKind::Body) return t->collider;
    const auto& list = t->body->colliders();
    if (childIndex >= 0 && childIndex < static_cast<int>(list.size()))
        return list[static_cast<std::size_t>(childIndex)];
    return list.size() == 1 ? list.front() : nullptr;
}

void PhysicsWorld::CollectTriggerPairs() {
    newPairs_.clear();
    btDispatcher& d = native_->dispatcher;
    const int n = d.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        const int contacts = m->getNumContacts();
        if (contacts == 0) continue;
        const PhysicsTag* t0 = TagOf(m->getBody0());
        const PhysicsTag* t1 = TagOf(m->getBody1());
        if (!t0 || !t1 || (t0->kind != TagKind::Trigger && t1->kind != TagKind::Trigger)) continue;
        if (!PairWanted(*t0, *t1)) continue;  // the layer matrix may have changed since the pair formed
        int touching = -1;
        for (int k = 0; k < contacts && touching < 0; ++k)
            if (m->getContactPoint(k).getDistance() <= 0) touching = k;
        if (touching < 0) continue;
        const btManifoldPoint& pt = m->getContactPoint(touching);
        Collider* a = ColliderOf(m->getBody0(), pt.m_index0);
        Collider* b = ColliderOf(m->getBody1(), pt.m_index1);
        if (!a || !b || a == b) continue;
        if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
        newPairs_.push_back(Pair{a->GetInstanceID(), b->GetInstanceID(), a->Id(), b->Id()});
    }
    std::sort(newPairs_.begin(), newPairs_.end());
    newPairs_.erase(std::unique(newPairs_.begin(), newPairs_.end()), newPairs_.end());
}

void PhysicsWorld::DeliverTriggers() {
    events_.clear();
    // Exits, then enters, then stays; each list in pair order.
    for (int pass = 0; pass < 3; ++pass) {
        std::size_t i = 0, j = 0;
        while (i < pairs_.size() || j < newPairs_.size()) {
            if (j == newPairs_.size() || (i < pairs_.size() && pairs_[i] < newPairs_[j])) {
                if (pass == 0) events_.push_back({TriggerEvent::Exit, pairs_[i]});
                ++i;
            } else if (i == pairs_.size() || newPairs_[j] < pairs_[i]) {
                if (pass == 1) events_.push_back({TriggerEvent::Enter, newPairs_[j]});
                ++j;
            } else {
                if (pass == 2) events_.push_back({TriggerEvent::Stay, newPairs_[j]});
                ++i;
                ++j;
            }
        }
    }
    pairs_.swap(newPairs_);
    const std::size_t count = events_.size();
    for (std::size_t k = 0; k < count; ++k) {
        const Event e = events_[k];
        Collider* a = ResolveCollider(e.pair.a);
        Collider* b = ResolveCollider(e.pair.b);
        if (!a || !b) continue;
        Deliver(e.kind, *a, *b);
        a = ResolveCollider(e.pair.a);
        b = ResolveCollider(e.pair.b);
        if (a && b) Deliver(e.kind, *b, *a);
    }
}

void PhysicsWorld::Deliver(TriggerEvent e, Collider& self, Collider& other) {
    const ObjectId otherId = other.Id();
    auto send = [&](GameObject& target) {
        if (target.IsBeingDestroyed() || !target.activeInHierarchy()) return;
        const std::size_t n = target.components().size();  // components added meanwhile wait
        for (std::size_t i = 0; i < n && i < target.components().size(); ++i) {
            if (Object::Resolve(otherId) != &other) return;
            Component* comp = target.components()[i].get();
            if (comp->IsBeingDestroyed()) continue;
            switch (e) {
                case TriggerEvent::Enter:
                    comp->OnTriggerEnter(other);
                    break;
                case TriggerEvent::Stay:
                    comp->OnTriggerStay(other);
                    break;
                case TriggerEvent::Exit:
                    comp->OnTriggerExit(other);
                    break;
            }
        }
    };
    const ObjectId bodyId = self.body_ ? self.body_->gameObject().Id() : ObjectId{};
    GameObject& own = self.gameObject();
    send(own);
    if (auto* root = static_cast<GameObject*>(Object::Resolve(bodyId)); root && root != &own) send(*root);
}

// ---- joints -------------------------------------------------------------------------------

PhysicsWorld::JointId PhysicsWorld::AddBallJoint(Rigidbody& a, Rigidbody& b, const glm::vec3& worldPivot) {
    if (!a.body_ || !b.body_ || &a == &b) return 0;
    const btVector3 pivot = ToBt(worldPivot);
    const btVector3 inA = a.body_->getWorldTransform().inverse() * pivot;
    const btVector3 inB = b.body_->getWorldTransform().inverse() * pivot;
    auto c = std::make_unique<btPoint2PointConstraint>(*a.body_, *b.body_, inA, inB);
    native_->world.addConstraint(c.get(), true);
    a.body_->activate(true);
    b.body_->activate(true);
    const JointId id = nextJoint_++;
    joints_.push_back(Joint{id, std::move(c), &a, &b});
    return id;
}

void PhysicsWorld::RemoveJoint(JointId id) {
    auto it = std::find_if(joints_.begin(), joints_.end(), [id](const Joint& j) { return j.id == id; });
    if (it == joints_.end()) return;
    native_->world.removeConstraint(it->constraint.get());
    if (it->a->body_) it->a->body_->activate(true);
    if (it->b->body_) it->b->body_->activate(true);
    joints_.erase(it);
}

void PhysicsWorld::RemoveJointsOf(Rigidbody& rb) {
    for (auto it = joints_.begin(); it != joints_.end();) {
        if (it->a == &rb || it->b == &rb) {
            native_->world.removeConstraint(it->constraint.get());
            it = joints_.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- queries ------------------------------------------------------------------------------

namespace {

bool AcceptObject(const btCollisionObject* o, bool hitTriggers, const Rigidbody* ignore) {
    const PhysicsTag* t = TagOf(o);
    if (!t) return false;
    if (t->kind == TagKind::Trigger && !hitTriggers) return false;
    if (ignore && t->body == ignore) return false;
    return true;
}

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
    const btVector3 a = t.invXform(from), b = t.invXform(to), d = b - a;
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
        btScalar enter = 0, exit = 1;
        int axis = -1;
        btScalar side = 0;
        for (int i = 0; i < 3; ++i) {
            if (std::abs(d[i]) < 1e-12f) {
                if (a[i] < -h[i] || a[i] > h[i]) return;  // parallel and outside: keep Bullet's
                continue;
            }
            btScalar t0 = (-h[i] - a[i]) / d[i], t1 = (h[i] - a[i]) / d[i];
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
        if (qa <= 0 || disc < 0 || qc < 0) return;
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
