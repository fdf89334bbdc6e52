/*
 * Turns Bullet's contact manifolds into trigger enter, stay and exit calls on components.
 * CollectTriggerPairs builds a sorted, duplicate-free list of the collider pairs touching now;
 * DeliverTriggers merges it with the list from the previous delivery, so a collect has to come
 * before each delivery. Pairs and events hold object ids instead of pointers, because the
 * callbacks may destroy colliders while events are still waiting.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTag.h"
#include "engine/physics/PhysicsWorldInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {
namespace {

Collider* ResolveCollider(ObjectId id) {
    return dynamic_cast<Collider*>(Object::Resolve(id));
}

}  // namespace

// ---- triggers -----------------------------------------------------------------------------

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    const PhysicsTag* t = TagOf(object);
    if (!t) return nullptr;
    if (t->kind != TagKind::Body) return t->collider;
    const auto& list = t->body->colliders();
    if (childIndex >= 0 && childIndex < static_cast<int>(list.size()))
        return list[static_cast<std::size_t>(childIndex)];
    // Without a usable child index the collider is clear only when the body has exactly one;
    // otherwise the result is null.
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
        // Bullet keeps contact points while the shapes are still slightly apart, so only a
        // distance of zero or less counts as touching.
        for (int k = 0; k < contacts && touching < 0; ++k)
            if (m->getContactPoint(k).getDistance() <= 0) touching = k;
        if (touching < 0) continue;
        const btManifoldPoint& pt = m->getContactPoint(touching);
        Collider* a = ColliderOf(m->getBody0(), pt.m_index0);
        Collider* b = ColliderOf(m->getBody1(), pt.m_index1);
        if (!a || !b || a == b) continue;
        // The lower instance id goes first, so the same two colliders give the same pair whichever
        // way Bullet orders the bodies: 9 and 4 become (4, 9).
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
            // Merge of two sorted lists: with old {A, B} and new {B, C}, A is an exit, C an enter
            // and B a stay.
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
    // The new set becomes the old one before any callback runs.
    pairs_.swap(newPairs_);
    const std::size_t count = events_.size();
    for (std::size_t k = 0; k < count; ++k) {
        const Event e = events_[k];
        Collider* a = ResolveCollider(e.pair.a);
        Collider* b = ResolveCollider(e.pair.b);
        if (!a || !b) continue;
        Deliver(e.kind, *a, *b);
        // The first call may have destroyed either collider, so both are looked up again.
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
        // The second bound covers callbacks that shorten the list.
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
    // The id is taken before the first send, whose callbacks may destroy the collider or its body;
    // the body's object is notified only when it is not the collider's own, so no component is
    // called twice.
    const ObjectId bodyId = self.body_ ? self.body_->gameObject().Id() : ObjectId{};
    GameObject& own = self.gameObject();
    send(own);
    if (auto* root = static_cast<GameObject*>(Object::Resolve(bodyId)); root && root != &own) send(*root);
}

}  // namespace engine::physics
