#pragma once
// Physics: the game's entry to the simulation of the current World — ray casts, overlap tests,
// gravity and the 32 x 32 layer collision matrix (a project setting shared by every world).
//
// Queries never allocate: results go into buffers the caller owns. A World in which no collider
// exists yet has nothing to hit.

#include <glm/glm.hpp>

#include <cstdint>
#include <limits>

#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Every layer but "Ignore Raycast".
    static constexpr LayerMask kDefaultRaycastLayers = LayerMask(~(1u << 2));

    // The nearest hit along the ray within maxDistance; the direction need not be normalised
    // (a zero direction hits nothing).
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
                        LayerMask mask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Up to `capacity` hits, nearest first.
    static int RaycastNonAlloc(const glm::vec3& origin, const glm::vec3& direction, RaycastHit* results,
                               int capacity, float maxDistance = kInfinity,
                               LayerMask mask = kDefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere, each once, up to `capacity`.
    static int OverlapSphereNonAlloc(const glm::vec3& center, float radius, Collider** results, int capacity,
                                     LayerMask mask = LayerMask::Everything(),
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const glm::vec3& center, float radius, LayerMask mask = LayerMask::Everything(),
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Layer collision matrix (symmetric; every pair collides by default). Takes effect at the
    // next physics step, also for objects already touching.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static bool LayersCollide(int layerA, int layerB) { return !GetIgnoreLayerCollision(layerA, layerB); }
    // Bumped on every matrix change (the worlds re-filter their pairs when it moves).
    static std::uint32_t layerMatrixVersion();
    // Restores the default matrix (tests).
    static void ResetLayerCollisionMatrix();

    // Whether queries report triggers when they say UseGlobal (default true).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);
    static bool HitsTriggers(QueryTriggerInteraction q) {
        return q == QueryTriggerInteraction::Collide ||
               (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers());
    }

    // Gravity of the current World's simulation (and the default for new ones), m/s².
    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& g);
    static glm::vec3 defaultGravity();
};

}  // namespace engine
