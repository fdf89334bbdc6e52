#pragma once
// WheelHit: the contact of a grounded wheel as of the last physics step.
#include <glm/glm.hpp>

namespace engine {

class Collider;

struct WheelHit {
    glm::vec3 point{0.0f};  // contact point on the ground (world)
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec3 forwardDir{0.0f, 0.0f, 1.0f};   // rolling direction on the ground
    glm::vec3 sidewaysDir{1.0f, 0.0f, 0.0f};  // to the wheel's right on the ground
    float force = 0.0f;                       // suspension force, N
    float forwardSlip = 0.0f;                 // (rim speed - ground speed) / ground speed (1 m/s floor)
    float sidewaysSlip = 0.0f;                // sideways share of the ground speed (-1..1, + = sliding right)
    Collider* collider = nullptr;
};

}  // namespace engine
