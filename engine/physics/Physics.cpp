/*
 * Checks the arguments of physics calls and forwards them to the physics world of the current
 * World. Queries without such a world, or with unusable arguments, report no hit. The layer
 * matrix, the trigger default and the default gravity live in one static Settings object shared by
 * all worlds, and a version counter lets others notice matrix changes without comparing rows.
 */
#include "engine/physics/Physics.h"

#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// The matrix is kept symmetric: each pair is stored in both rows, so one row is enough to answer
// for a pair.
struct Settings {
    std::array<std::uint32_t, LayerMask::kLayerCount> collides;  // row a: bit b set = a and b collide
    std::uint32_t version = 1;
    bool queriesHitTriggers = true;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    Settings() { collides.fill(0xFFFFFFFFu); }
};
Settings& settings() {
    static Settings s;
    return s;
}
bool ValidLayer(int l) {
    return l >= 0 && l < LayerMask::kLayerCount;
}

// Null when there is no current World or when Find has no physics world for it; callers must
// handle both.
physics::PhysicsWorld* CurrentPhysics() {
    World* w = World::Current();
    return w ? physics::PhysicsWorld::Find(*w) : nullptr;
}

// The squared length must exceed 1e-12, so directions shorter than about 1e-6 are refused. An
// infinite distance passes; NaN in either argument fails.
bool UsableRay(const glm::vec3& direction, float maxDistance) {
    return glm::dot(direction, direction) > 1e-12f && maxDistance > 0.0f && !std::isnan(maxDistance);
}
}  // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask, QueryTriggerInteraction triggers) {
    physics::PhysicsWorld* p = CurrentPhysics();
    if (!p || !UsableRay(direction, maxDistance)) return false;
    return p->Raycast(origin, direction, maxDistance, &hit, mask, HitsTriggers(triggers));
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    physics::PhysicsWorld* p = CurrentPhysics();
    if (!p || !UsableRay(direction, maxDistance)) return false;
    return p->Raycast(origin, direction, maxDistance, nullptr, mask, HitsTriggers(triggers));
}

int Physics::RaycastNonAlloc(const glm::vec3& origin, const glm::vec3& direction, RaycastHit* results,
                             int capacity, float maxDistance, LayerMask mask,
                             QueryTriggerInteraction triggers) {
    physics::PhysicsWorld* p = CurrentPhysics();
    if (!p || !results || capacity <= 0 || !UsableRay(direction, maxDistance)) return 0;
    return p->RaycastAll(origin, direction, maxDistance, results, capacity, mask, HitsTriggers(triggers));
}

int Physics::OverlapSphereNonAlloc(const glm::vec3& center, float radius, Collider** results, int capacity,
                                   LayerMask mask, QueryTriggerInteraction triggers) {
    physics::PhysicsWorld* p = CurrentPhysics();
    // Written as a negated comparison so that a NaN radius is refused along with negative ones; a
    // radius of 0 is a valid point test.
    if (!p || !results || capacity <= 0 || !(radius >= 0.0f)) return 0;
    return p->OverlapSphere(center, radius, results, capacity, mask, HitsTriggers(triggers));
}

bool Physics::CheckSphere(const glm::vec3& center, float radius, LayerMask mask,
                          QueryTriggerInteraction triggers) {
    // One slot is enough, since any single overlap answers the question.
    Collider* one = nullptr;
    return OverlapSphereNonAlloc(center, radius, &one, 1, mask, triggers) > 0;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("IgnoreLayerCollision: layers must be 0..31 (got {} and {})", a, b);
        return;
    }
    Settings& s = settings();
    // Row a alone shows whether anything changed, because both rows always change together.
    // Ignoring layers 2 and 5 clears bit 5 in row 2 and bit 2 in row 5; repeating the call leaves
    // the version as it was.
    const std::uint32_t before = s.collides[static_cast<std::size_t>(a)];
    auto set = [&](int row, int col) {
        auto& r = s.collides[static_cast<std::size_t>(row)];
        if (ignore)
            r &= ~(1u << col);
        else
            r |= 1u << col;
    };
    set(a, b);
    set(b, a);
    if (s.collides[static_cast<std::size_t>(a)] != before) ++s.version;
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    // Invalid layers report "not ignored", so LayersCollide returns true for them.
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (settings().collides[static_cast<std::size_t>(a)] & (1u << b)) == 0;
}

std::uint32_t Physics::layerMatrixVersion() {
    return settings().version;
}

void Physics::ResetLayerCollisionMatrix() {
    Settings& s = settings();
    s.collides.fill(0xFFFFFFFFu);
    // Counts up even if the matrix was already at its default, unlike IgnoreLayerCollision.
    ++s.version;
}

bool Physics::queriesHitTriggers() {
    return settings().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool on) {
    settings().queriesHitTriggers = on;
}

glm::vec3 Physics::gravity() {
    // The live world's value wins over the stored default, so the two may differ if that world's
    // gravity was set directly.
    if (physics::PhysicsWorld* p = CurrentPhysics()) return p->gravity();
    return settings().gravity;
}

void Physics::SetGravity(const glm::vec3& g) {
    // Stored even without a current world, so that the value is there for defaultGravity.
    settings().gravity = g;
    if (physics::PhysicsWorld* p = CurrentPhysics()) p->SetGravity(g);
}

glm::vec3 Physics::defaultGravity() {
    return settings().gravity;
}

}  // namespace engine
