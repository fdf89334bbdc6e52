/*
 * Turns a mesh name and its parameters into a shared mesh. A request goes from the generator
 * lookup through size limiting to a cache keyed by name and parameters, and the generator runs
 * only when that key is absent. Generators and cache live in one static object that every public
 * function reaches through Lib(). There is no locking here, so callers must not use it from
 * several threads at once.
 */
#include "engine/render/MeshLibrary.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/BuildingMeshes.h"
#include "engine/render/PropMeshes.h"
#include "engine/render/RoadMeshes.h"
#include "engine/render/VehicleMeshes.h"

namespace engine {
namespace {
struct Library {
    std::map<std::string, MeshLibrary::Generator> generators;
    // The cache holds strong references: a mesh stays alive until Register() or ClearCache() drops
    // its entry, even when no renderer uses it.
    std::map<std::string, std::shared_ptr<Mesh>> cache;  // "name#params"
};

Library& Lib() {
    // Filled on first use, so a call made during another file's static initialisation still finds
    // the built-in names.
    static Library lib = [] {
        Library l;
        using K = VehicleMeshes::Kind;
        l.generators = {
            {"ground", RoadMeshes::Ground},
            {"road", RoadMeshes::Road},
            {"junction", RoadMeshes::Junction},
            {"zebra", RoadMeshes::Zebra},
            {"stop_line", RoadMeshes::StopLine},
            {"kerb", RoadMeshes::Kerb},
            {"sidewalk", RoadMeshes::Sidewalk},
            {"parking_bay", RoadMeshes::ParkingBay},
            {"building", BuildingMeshes::Building},
            {"tree", PropMeshes::Tree},
            {"bush", PropMeshes::Bush},
            {"cone", PropMeshes::Cone},
            {"traffic_light", PropMeshes::TrafficLight},
            {"lamp", PropMeshes::Lamp},
            {"barrier_arm", PropMeshes::BarrierArm},
            {"barrier_post", PropMeshes::BarrierPost},
            {"street_lamp", PropMeshes::StreetLamp},
            {"shadow", PropMeshes::Shadow},
            {"box", PropMeshes::Box},
            {"plane", PropMeshes::Plane},
            {"road_arrow", PropMeshes::RoadArrow},
            {"hatchback", [](const MeshParams& p) { return VehicleMeshes::Body(K::Hatchback, p); }},
            {"sedan", [](const MeshParams& p) { return VehicleMeshes::Body(K::Sedan, p); }},
            {"suv", [](const MeshParams& p) { return VehicleMeshes::Body(K::Suv, p); }},
            {"motorbike", [](const MeshParams& p) { return VehicleMeshes::Body(K::Motorbike, p); }},
            {"wheel", VehicleMeshes::Wheel},
        };
        return l;
    }();
    return lib;
}

// Sizes from content are bounded before any generator sees them: a typo of 1e9 metres must not
// build a billion kerb blocks. Not-a-number and negative sizes mean "the default".
MeshParams Sanitised(MeshParams p) {
    constexpr float kMaxMetres = 1000.0f;
    for (int i = 0; i < 3; ++i) {
        float& v = p.size[i];
        // Infinity also becomes 0 and so the default, while a finite 1e9 is cut to 1000. Lanes,
        // count and seed pass through unchanged.
        if (!std::isfinite(v) || v < 0.0f) v = 0.0f;
        v = std::min(v, kMaxMetres);
    }
    return p;
}
}  // namespace

std::shared_ptr<Mesh> MeshLibrary::Get(const std::string& name, const MeshParams& rawParams) {
    Library& lib = Lib();
    auto gen = lib.generators.find(name);
    if (gen == lib.generators.end()) return nullptr;
    const MeshParams params = Sanitised(rawParams);
    // The key is made from the limited values, so sizes of 2000 and 5000 share one entry.
    const std::string key = name + "#" + params.Key();
    auto it = lib.cache.find(key);
    if (it != lib.cache.end()) return it->second;
    std::shared_ptr<Mesh> mesh = gen->second(params);
    // A null result is stored too, so a generator that returned nothing is not run again for this
    // key.
    lib.cache.emplace(key, mesh);
    return mesh;
}

bool MeshLibrary::Has(const std::string& name) {
    return Lib().generators.count(name) != 0;
}

void MeshLibrary::Register(const std::string& name, Generator generator) {
    Library& lib = Lib();
    lib.generators[name] = std::move(generator);
    // The '#' ends the name: replacing "box" must not drop entries of a name such as "boxes".
    const std::string prefix = name + "#";
    for (auto it = lib.cache.begin(); it != lib.cache.end();)
        it = it->first.rfind(prefix, 0) == 0 ? lib.cache.erase(it) : std::next(it);
}

std::vector<std::string> MeshLibrary::Names() {
    std::vector<std::string> out;
    for (const auto& [n, g] : Lib().generators) out.push_back(n);
    return out;
}

// Meshes still held by a renderer survive this; only the cache's own references go.
void MeshLibrary::ClearCache() {
    Lib().cache.clear();
}

}  // namespace engine
