/*
 * Registers the three suspension spring values by name with the engine's reflection.
 */
#include "engine/vehiclekit/JointSpring.h"

#include "engine/core/Reflection.h"

void engine::JointSpring::Describe(engine::Fields<JointSpring>& f) {
    f("spring", &JointSpring::spring);
    f("damper", &JointSpring::damper);
    f("targetPosition", &JointSpring::targetPosition);
}
