#pragma once
// VehicleMeshes: low-poly vehicle bodies, parameterised by size (x width, y height, z length).
// A body's origin is the centre of its footprint on the ground; it faces +Z. The paint takes the
// material's base colour; glass, trim and lamp housings keep theirs. Wheels are separate meshes
// ("wheel") so that they can spin and steer, and the lamps that glow are separate objects
// ("lamp") so that each has its own material: Layout() says where both go.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/MeshParams.h"

namespace engine {

class VehicleMeshes {
public:
    enum class Kind { Hatchback, Sedan, Suv, Motorbike };

    // Where the separate parts of a body of that kind and size go (body space).
    struct Layout {
        glm::vec3 size{0.0f};  // the size actually used (defaults filled in)
        float wheelRadius = 0.3f;
        float wheelWidth = 0.2f;
        float frontAxleZ = 1.2f;
        float rearAxleZ = -1.2f;
        float wheelX = 0.7f;       // |x| of the wheel centres (0 for a motorbike)
        glm::vec3 headlamp{0.0f};  // right headlamp (mirror x for the left one)
        glm::vec3 tailLamp{0.0f};  // right tail/brake lamp
        glm::vec3 indicatorFront{0.0f};
        glm::vec3 indicatorRear{0.0f};
        glm::vec3 lampSize{0.2f};  // size for the "lamp" mesh of head/tail lamps
    };

    static Layout GetLayout(Kind kind, const glm::vec3& size);

    // "hatchback" (1.7, 1.5, 3.8), "sedan" (1.75, 1.45, 4.5), "suv" (1.85, 1.75, 4.6),
    // "motorbike" (0.7, 1.1, 2.0).
    static std::shared_ptr<Mesh> Body(Kind kind, const MeshParams& p);
    // "wheel": tyre and rim around the x axle, size (width 0.2, diameter 0.62, -).
    static std::shared_ptr<Mesh> Wheel(const MeshParams& p);
};

}  // namespace engine
