#pragma once
// JointSpring: a wheel's suspension spring. `spring` in N/m, `damper` in N·s/m, and
// `targetPosition` the rest point along the travel: 0 fully extended, 1 fully compressed.
#include "engine/core/ReflectionFwd.h"

namespace engine {

struct JointSpring {
    float spring = 35000.0f;
    float damper = 4500.0f;
    float targetPosition = 0.5f;

    static void Describe(Fields<JointSpring>& f);
};

}  // namespace engine
