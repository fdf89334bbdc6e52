#pragma once
// MeshLibrary: procedural meshes by name, built once per distinct set of parameters and shared
// by every renderer that asks for the same thing (so a street of identical trees is one mesh).
//
// Built-in names (defaults in the generator headers):
//   ground, road, junction, zebra, stop_line, kerb, sidewalk, parking_bay     (RoadMeshes)
//   building                                                                   (BuildingMeshes)
//   tree, bush, cone, traffic_light, lamp, barrier_arm, barrier_post,
//   street_lamp, shadow, box, plane                                                    (PropMeshes)
//   hatchback, sedan, suv, motorbike, wheel                                    (VehicleMeshes)

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshParams.h"

namespace engine {

class MeshLibrary {
public:
    using Generator = std::function<std::shared_ptr<Mesh>(const MeshParams&)>;

    // The mesh for `name` with these parameters; nullptr for an unknown name.
    static std::shared_ptr<Mesh> Get(const std::string& name, const MeshParams& params = {});
    static bool Has(const std::string& name);
    // Adds (or replaces) a generator; meshes cached under that name are dropped.
    static void Register(const std::string& name, Generator generator);
    static std::vector<std::string> Names();
    // Forgets every cached mesh (they are rebuilt on the next Get).
    static void ClearCache();
};

}  // namespace engine
