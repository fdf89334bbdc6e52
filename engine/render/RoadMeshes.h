#pragma once
// RoadMeshes: the ground the course is built on. Roads run along +Z, centred on x = 0, with
// their surface at y = 0.02 (just above the ground plane) and markings a little higher. Traffic
// keeps left: the lanes heading +Z are on the -X half.

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/MeshParams.h"

namespace engine {

class RoadMeshes {
public:
    static constexpr float kSurfaceY = 0.02f;
    static constexpr float kMarkingY = 0.035f;

    // "road": size (width 7, -, length 20); lanes (2); edge lines, lane dashes, centre line
    // (dashed white for 2 lanes, double yellow from 4), optional stop lines and zebra.
    static std::shared_ptr<Mesh> Road(const MeshParams& p);
    // "junction": a plain asphalt square, size (14, -, 14).
    static std::shared_ptr<Mesh> Junction(const MeshParams& p);
    // "zebra": crossing stripes across x, size (width 6.4, -, depth 3).
    static std::shared_ptr<Mesh> Zebra(const MeshParams& p);
    // "stop_line": a white bar across x, size (3.2, -, 0.4).
    static std::shared_ptr<Mesh> StopLine(const MeshParams& p);
    // "kerb": size (0.25, 0.18, 20); seed 0 black/white blocks, 1 black/yellow, 2 plain concrete.
    static std::shared_ptr<Mesh> Kerb(const MeshParams& p);
    // "sidewalk": paved slab, size (3, 0.15, 20).
    static std::shared_ptr<Mesh> Sidewalk(const MeshParams& p);
    // "parking_bay": outline of `count` (1) bays side by side along x, each size (2.6, -, 5.2);
    // open towards -Z (the way in). seed 1 paints them yellow.
    static std::shared_ptr<Mesh> ParkingBay(const MeshParams& p);
    // "ground": grass, size (200, -, 200), with gently varied patches.
    static std::shared_ptr<Mesh> Ground(const MeshParams& p);
};

}  // namespace engine
