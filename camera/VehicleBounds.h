#pragma once
// VehicleBounds: the box a vehicle occupies in its own space, from its solid box colliders (or,
// without any, from its drawn meshes). The camera aims at its centre and scales its distance by
// its size (the length of the box's diagonal).
#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace camera {

class VehicleBounds {
public:
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    // The bounds of `vehicle` and everything below it, in the vehicle's local space. A vehicle
    // with neither solid colliders nor meshes has empty bounds at its origin.
    static VehicleBounds Of(const engine::GameObject& vehicle);

    glm::vec3 Centre() const { return (min + max) * 0.5f; }
    // Length of the diagonal, metres.
    float Size() const;
    bool Empty() const { return !found_; }

private:
    void Add(const glm::vec3& point);
    bool found_ = false;
};

}  // namespace camera
