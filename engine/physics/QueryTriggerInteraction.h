#pragma once
// Whether a ray cast or overlap query reports trigger colliders.

namespace engine {

enum class QueryTriggerInteraction {
    UseGlobal,  // follow Physics::queriesHitTriggers()
    Ignore,
    Collide,
};

}  // namespace engine
