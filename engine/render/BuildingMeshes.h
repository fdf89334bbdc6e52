#pragma once
// BuildingMeshes: city blocks. A building stands on y = 0, centred on its footprint; its walls
// take the material's base colour (white-ish when none is set), windows and roof keep theirs.

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/MeshParams.h"

namespace engine {

class BuildingMeshes {
public:
    // "building": size (12, 15, 12); count = floors (height / 3.2); seed picks the style
    // (window shape, shop fronts, bands between floors, what stands on the roof).
    static std::shared_ptr<Mesh> Building(const MeshParams& p);
};

}  // namespace engine
