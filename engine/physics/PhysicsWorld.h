#pragma once
// PhysicsWorld: the Bullet simulation of one engine World, hooked into its frame as a system.
//
// Created on first use (the first enabled collider or rigid body) and owned by a hidden object
// that keeps across scene loads, so it goes with the World. Each fixed step:
//   1. changes since the last step are applied: new/removed colliders and bodies, moved static
//      colliders, Transforms moved by code (teleports), layer changes, kinematic targets,
//      forces, drag;
//   2. actions (wheel colliders) run, then Bullet steps once by dt;
//   3. body poses are written to their Transforms (the previous pose is kept for interpolation);
//   4. trigger callbacks: for each pair of colliders of which one is a trigger and at least one
//      belongs to a rigid body, and whose layers collide, exactly one OnTriggerExit (pairs that
//      stopped touching, or whose collider was disabled), then one OnTriggerEnter (new pairs),
//      then one OnTriggerStay (pairs that also touched in the previous step), per pair and step.
//      Each callback goes to every component of the collider's object and, when the collider
//      belongs to a rigid body on another object, of that object too; the argument is the other
//      collider. The component's enabled flag does not gate them (inactive objects get none).
//      Pairs are visited in the order of the colliders' instance ids, so runs repeat exactly.
// Pairs whose other collider was destroyed end without an exit (there is no collider to pass).
//
// The steady-state step allocates nothing: buffers keep their capacity, compounds have no
// dynamic tree, and queries write into caller-owned buffers.

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

class btDiscreteDynamicsWorld;
class btActionInterface;
class btCollisionObject;
class btTypedConstraint;

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::physics {

struct PhysicsTag;

class PhysicsWorld final : public EngineSystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The simulation of `world`, or null when nothing physical exists there yet.
    static PhysicsWorld* Find(const World& world);
    // The simulation of `world`, created (with its hidden owner object) when missing.
    static PhysicsWorld& For(World& world);

    World& world() const { return *world_; }
    btDiscreteDynamicsWorld& dynamicsWorld() const;

    // Components call these from OnEnable/OnDisable.
    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(Rigidbody& rb);
    void Unregister(Rigidbody& rb);
    // Something changed which colliders belong to which body (re-derived at the next step).
    void MarkTopologyDirty() { topologyDirty_ = true; }
    // Wheel colliders and other per-step extensions, run in registration order after the
    // step's changes are applied and before Bullet steps (see FixedStep).
    void AddAction(btActionInterface& action);
    void RemoveAction(btActionInterface& action);

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& g);

    // Queries. `ignore` skips one body (and the triggers that follow it).
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit* hit,
                 LayerMask mask, bool hitTriggers, const Rigidbody* ignore = nullptr) const;
    // Up to `capacity` hits, nearest first; returns how many were written.
    int RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                   RaycastHit* results, int capacity, LayerMask mask, bool hitTriggers) const;
    // Colliders overlapping a sphere (each once); returns how many were written.
    int OverlapSphere(const glm::vec3& center, float radius, Collider** results, int capacity, LayerMask mask,
                      bool hitTriggers) const;

    // A ball joint holding two bodies together at a world point (trailer hitches). Joints go
    // away with either body. Returns 0 when a body is not simulated yet.
    using JointId = std::uint32_t;
    JointId AddBallJoint(Rigidbody& a, Rigidbody& b, const glm::vec3& worldPivot);
    void RemoveJoint(JointId id);
    std::size_t jointCount() const { return joints_.size(); }

    std::uint64_t stepCount() const { return stepCount_; }
    float renderAlpha() const { return renderAlpha_; }
    // Trigger pairs touching after the last step.
    std::size_t triggerPairCount() const { return pairs_.size(); }

    void FixedStep(float dt) override;
    void Render(float alpha) override { renderAlpha_ = alpha; }
    void OnComponentDestroyed(Component& c) override;

    // Detaches every component and leaves the World (called by the owner object).
    void Shutdown();

    // The collider a Bullet object (and compound child index) stands for; null if not ours.
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);

private:
    struct Pair {
        int instanceA, instanceB;  // ordering key (instance ids, A < B)
        ObjectId a, b;
        friend bool operator<(const Pair& x, const Pair& y) {
            return x.instanceA != y.instanceA ? x.instanceA < y.instanceA : x.instanceB < y.instanceB;
        }
        friend bool operator==(const Pair& x, const Pair& y) {
            return x.instanceA == y.instanceA && x.instanceB == y.instanceB;
        }
    };
    enum class TriggerEvent : std::uint8_t { Enter, Stay, Exit };
    struct Joint {
        JointId id;
        std::unique_ptr<btTypedConstraint> constraint;
        Rigidbody* a;
        Rigidbody* b;
    };
    struct Native;

    void SyncTopology();
    void PlaceCollider(Collider& c);
    void RemoveFromWorld(Collider& c);
    void RemoveFromWorld(Rigidbody& rb);
    void AddToWorld(Collider& c);
    void AddToWorld(Rigidbody& rb);
    void RebuildBody(Rigidbody& rb);
    void UpdateCompoundChildren(Rigidbody& rb);
    void ApplyCenterOfMass(Rigidbody& rb, const glm::vec3& com);
    bool EnsureShape(Collider& c, const glm::vec3& scale);
    void PreStep(float dt);
    void PostStep();
    void ClampFastMotion(Rigidbody& rb);
    void CollectTriggerPairs();
    void DeliverTriggers();
    void Deliver(TriggerEvent e, Collider& self, Collider& other);
    void RemoveJointsOf(Rigidbody& rb);
    void ReAdd(btCollisionObject& o, bool isBody);
    void RecordStamps(Rigidbody& rb);

    friend class engine::Rigidbody;
    friend class engine::Collider;

    World* world_;
    std::unique_ptr<Native> native_;
    std::vector<Collider*> colliders_;  // registration order
    std::vector<Rigidbody*> bodies_;    // registration order
    std::vector<btActionInterface*> actions_;
    std::vector<Joint> joints_;
    JointId nextJoint_ = 1;
    std::vector<Pair> pairs_, newPairs_;  // sorted; previous step's and this step's
    struct Event {
        TriggerEvent kind;
        Pair pair;
    };
    std::vector<Event> events_;
    bool topologyDirty_ = true;
    bool stepping_ = false;
    bool shutDown_ = false;
    std::uint32_t layerVersion_ = 0;
    std::uint64_t stepCount_ = 0;
    float renderAlpha_ = 0.0f;
};

}  // namespace engine::physics
