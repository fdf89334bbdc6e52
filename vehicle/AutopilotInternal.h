#pragma once
// What the Autopilot's source files share, and nothing else includes. The autopilot is split
// along what it does:
//   Autopilot.cpp          setting up on a car and a route, and the order of one physics step
//   AutopilotRoute.cpp     following the route: progress along a leg, passing points, finding
//                          the route again after a move, steering (pure pursuit)
//   AutopilotSpeed.cpp     the speed to drive at and the pedals that keep it
//   AutopilotStops.cpp     stops, traffic lights and parking
//   AutopilotControls.cpp  the gear lever and the indicators
#include <glm/glm.hpp>

namespace autopilot {

// A position on the ground plane (x, z).
inline glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

}  // namespace autopilot
