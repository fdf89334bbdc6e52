/*
 * Turns road-building parameters into coloured meshes centred on the origin in x and z. Each
 * builder first replaces missing sizes with its defaults, then adds rectangles and boxes to its
 * own MeshBuilder and returns the built mesh, so no state passes between calls. SetColor governs
 * the shapes added after it, which makes the order of calls matter. Layers are kept apart by small
 * height steps, and the road and the separate crossing share one stripe routine.
 */
#include "engine/render/RoadMeshes.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Palette.h"

namespace engine {
namespace {
// Zero, negative and NaN sizes all fail the comparison and take the fallback.
float Or(float v, float fallback) {
    return v > 0.0f ? v : fallback;
}

constexpr float kLine = 0.15f;      // painted line width
constexpr float kEdgeInset = 0.3f;  // edge line distance from the asphalt edge
constexpr float kDash = 3.0f;
constexpr float kGap = 3.0f;

// A dashed line along z at x, between z0 and z1 (the pattern is anchored at z0).
void Dashes(MeshBuilder& b, float x, float z0, float z1) {
    // Starting half a gap in lets stretches whose length is a multiple of 6 m join with one full
    // gap. From -10 to 10 the dashes start at -8.5, -2.5, 3.5 and 9.5, the last cut short at 10. A
    // stretch of 1.5 m or less gets none.
    for (float z = z0 + kGap * 0.5f; z < z1; z += kDash + kGap)
        b.GroundRect(x - kLine * 0.5f, z, x + kLine * 0.5f, std::min(z + kDash, z1), RoadMeshes::kMarkingY);
}

void ZebraStripes(MeshBuilder& b, float x0, float x1, float z0, float z1) {
    b.SetColor(Palette::MarkingWhite);
    const float stripe = 0.5f, gap = 0.5f;
    const float width = x1 - x0;
    // n stripes need only n - 1 gaps, hence the extra gap in the dividend. A width of 6.4 gives 6
    // stripes using 5.5 m, which leaves 0.45 m at each side.
    const int n = std::max(1, static_cast<int>((width + gap) / (stripe + gap)));
    const float used = static_cast<float>(n) * stripe + static_cast<float>(n - 1) * gap;
    float x = x0 + (width - used) * 0.5f;
    for (int i = 0; i < n; ++i, x += stripe + gap) b.GroundRect(x, z0, x + stripe, z1, RoadMeshes::kMarkingY);
}
}  // namespace

std::shared_ptr<Mesh> RoadMeshes::Road(const MeshParams& p) {
    const float w = Or(p.size.x, 7.0f), len = Or(p.size.z, 20.0f);
    // Zero or negative lane counts mean two lanes; more than eight are cut to eight.
    const int lanes = std::clamp(p.lanes > 0 ? p.lanes : 2, 1, 8);
    const float hw = w * 0.5f, hl = len * 0.5f;
    MeshBuilder b;
    b.SetColor(Palette::Asphalt);
    b.GroundRect(-hw, -hl, hw, hl, kSurfaceY);
    b.SetColor(Palette::AsphaltEdge);
    // Side skirts reach from the surface to below y = 0, so the raised road shows no open gap at
    // its edges.
    b.Quad({-hw, kSurfaceY, -hl}, {-hw, kSurfaceY, hl}, {-hw, -0.1f, hl}, {-hw, -0.1f, -hl}, {-1, 0, 0});
    b.Quad({hw, kSurfaceY, -hl}, {hw, kSurfaceY, hl}, {hw, -0.1f, hl}, {hw, -0.1f, -hl}, {1, 0, 0});

    // Where the transverse markings sit, and how far the lengthwise ones may run.
    float front = hl, back = -hl;
    const float zebraDepth = 3.0f;
    float zebraZ0 = 0.0f;
    if (p.zebra) {
        // For a 20 m road the crossing spans z = 6 to 9 and the lane markings end at 5.
        zebraZ0 = hl - 1.0f - zebraDepth;
        front = zebraZ0 - 1.0f;
    }
    float stopZ = 0.0f;
    if (p.stopLine) {
        // This builds on `front` as the crossing left it, so the zebra must be placed first. On a
        // 20 m road the bar starts at 4.4 with a zebra and at 8.1 without one.
        stopZ = front - (p.zebra ? 0.2f : 1.5f) - 0.4f;
        front = stopZ - 0.6f;
    }
    float stopBackZ = 0.0f;
    if (p.stopLineBack) {
        stopBackZ = back + 1.5f;
        // The bar is 0.4 m deep, so 1.0 leaves the same 0.6 m clearance as at the front end.
        back = stopBackZ + 1.0f;
    }

    b.SetColor(Palette::MarkingWhite);
    const float inner = w - 2.0f * kEdgeInset;
    // x0 is the middle of the left edge line and -x0 that of the right one; lanes are measured
    // between them. A 7 m road gives -3.2 and 3.2.
    const float x0 = -inner * 0.5f;
    // Edge lines run the full length (they continue through the crossing).
    b.GroundRect(x0 - kLine * 0.5f, -hl, x0 + kLine * 0.5f, hl, kMarkingY);
    b.GroundRect(-x0 - kLine * 0.5f, -hl, -x0 + kLine * 0.5f, hl, kMarkingY);
    const float laneWidth = inner / static_cast<float>(lanes);
    // Index of the line that separates the two directions, or -1 for a single lane. With three
    // lanes it is 1: one lane on the -X side, two on the other.
    const int centre = lanes >= 2 ? lanes / 2 : -1;
    for (int k = 1; k < lanes; ++k) {
        const float x = x0 + laneWidth * static_cast<float>(k);
        if (k == centre && lanes >= 4) {
            // Two 0.14 m strips with 0.16 m between them. White is restored afterwards because the
            // remaining dashes and the stop lines rely on it.
            b.SetColor(Palette::MarkingYellow);
            b.GroundRect(x - 0.22f, back, x - 0.08f, front, kMarkingY);
            b.GroundRect(x + 0.08f, back, x + 0.22f, front, kMarkingY);
            b.SetColor(Palette::MarkingWhite);
        } else {
            Dashes(b, x, back, front);
        }
    }
    // Stop lines cover the lanes that arrive at that end: the left half heading +Z, the right
    // half heading -Z (a one-lane road: all of it).
    const float split = centre > 0 ? x0 + laneWidth * static_cast<float>(centre) : -x0;
    // With two lanes of a 7 m road the split is at 0, so this bar covers -3.2 to 0 and the back
    // one 0 to 3.2.
    if (p.stopLine) b.GroundRect(x0, stopZ, centre > 0 ? split : -x0, stopZ + 0.4f, kMarkingY);
    if (p.stopLineBack) b.GroundRect(centre > 0 ? split : x0, stopBackZ, -x0, stopBackZ + 0.4f, kMarkingY);
    if (p.zebra) ZebraStripes(b, x0 + 0.2f, -x0 - 0.2f, zebraZ0, zebraZ0 + zebraDepth);
    return b.Build("road");
}

std::shared_ptr<Mesh> RoadMeshes::Junction(const MeshParams& p) {
    const float hw = Or(p.size.x, 14.0f) * 0.5f, hl = Or(p.size.z, 14.0f) * 0.5f;
    MeshBuilder b;
    b.SetColor(Palette::Asphalt);
    b.GroundRect(-hw, -hl, hw, hl, kSurfaceY);
    return b.Build("junction");
}

std::shared_ptr<Mesh> RoadMeshes::Zebra(const MeshParams& p) {
    const float hw = Or(p.size.x, 6.4f) * 0.5f, hl = Or(p.size.z, 3.0f) * 0.5f;
    MeshBuilder b;
    ZebraStripes(b, -hw, hw, -hl, hl);
    return b.Build("zebra");
}

std::shared_ptr<Mesh> RoadMeshes::StopLine(const MeshParams& p) {
    const float hw = Or(p.size.x, 3.2f) * 0.5f, hl = Or(p.size.z, 0.4f) * 0.5f;
    MeshBuilder b;
    b.SetColor(Palette::MarkingWhite);
    b.GroundRect(-hw, -hl, hw, hl, kMarkingY);
    return b.Build("stop_line");
}

std::shared_ptr<Mesh> RoadMeshes::Kerb(const MeshParams& p) {
    const float w = Or(p.size.x, 0.25f), h = Or(p.size.y, 0.18f), len = Or(p.size.z, 20.0f);
    // The remainder of a negative seed is negative in C++, so 3 is added before the second one:
    // seed -1 gives style 2, seed 3 gives style 0.
    const int style = ((p.seed % 3) + 3) % 3;
    MeshBuilder b;
    // Blocks are about a metre long and stretched to fill the length exactly: 2.6 m becomes 3
    // blocks of about 0.87 m. At least one is kept, so the division below cannot be by zero.
    const int blocks = std::max(1, static_cast<int>(std::round(len)));
    const float block = len / static_cast<float>(blocks);
    for (int i = 0; i < blocks; ++i) {
        if (style == 2) {
            b.SetColor(Palette::Concrete);
        } else {
            b.SetColor(i % 2 ? (style == 1 ? Palette::KerbYellow : Palette::KerbLight) : Palette::KerbDark);
        }
        const float z = -len * 0.5f + block * (static_cast<float>(i) + 0.5f);
        b.Box({0, h * 0.5f, z}, {w, h, block}, false);
    }
    return b.Build("kerb");
}

std::shared_ptr<Mesh> RoadMeshes::Sidewalk(const MeshParams& p) {
    const float w = Or(p.size.x, 3.0f), h = Or(p.size.y, 0.15f), len = Or(p.size.z, 20.0f);
    MeshBuilder b;
    b.SetColor(Palette::Concrete);
    b.Box({0, h * 0.5f, 0}, {w, h, len}, false);
    b.SetColor(Palette::Paving);
    // Paving lies 2 mm above the slab and the joints 4 mm above the paving, so the layers do not
    // fight for the same depth.
    b.GroundRect(-w * 0.5f, -len * 0.5f, w * 0.5f, len * 0.5f, h + 0.002f);
    b.SetColor(Palette::PavingJoint);
    // Stopping 0.1 m short keeps a joint from landing on the far edge: a 3 m slab gets a single
    // joint at z = 0, not a second at 1.5.
    for (float z = -len * 0.5f + 1.5f; z < len * 0.5f - 0.1f; z += 1.5f)
        b.GroundRect(-w * 0.5f, z - 0.03f, w * 0.5f, z + 0.03f, h + 0.006f);
    return b.Build("sidewalk");
}

std::shared_ptr<Mesh> RoadMeshes::ParkingBay(const MeshParams& p) {
    const float w = std::min(Or(p.size.x, 2.6f), 20.0f), len = std::min(Or(p.size.z, 5.2f), 20.0f);
    const int count = std::clamp(p.count > 0 ? p.count : 1, 1, 64);
    const float total = w * static_cast<float>(count);
    MeshBuilder b;
    b.SetColor(p.seed == 1 ? Palette::MarkingYellow : Palette::MarkingWhite);
    const float x0 = -total * 0.5f, hl = len * 0.5f, hl2 = kLine * 0.5f;
    // Neighbouring bays share a line, so there is one more line than bays: two bays of 2.6 m have
    // lines at -2.6, 0 and 2.6.
    for (int i = 0; i <= count; ++i) {
        const float x = x0 + w * static_cast<float>(i);
        b.GroundRect(x - hl2, -hl, x + hl2, hl, kMarkingY);
    }
    // Closes the +Z end; the extra half line width at both sides fills the outer corners.
    b.GroundRect(x0 - hl2, hl - kLine, -x0 + hl2, hl, kMarkingY);
    return b.Build("parking_bay");
}

std::shared_ptr<Mesh> RoadMeshes::Ground(const MeshParams& p) {
    const float w = Or(p.size.x, 200.0f), len = Or(p.size.z, 200.0f);
    // Cells are at least 20 m wide until the cap of 32 per axis: 200 m gives 10 cells of 20 m,
    // 1000 m gives 32 of 31.25 m.
    const int nx = std::clamp(static_cast<int>(w / 20.0f), 1, 32),
              nz = std::clamp(static_cast<int>(len / 20.0f), 1, 32);
    MeshBuilder b;
    const float cx = w / static_cast<float>(nx), cz = len / static_cast<float>(nz);
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < nz; ++j) {
            // Unsigned arithmetic wraps without undefined behaviour, and the same cell and seed
            // get the same shade on each build.
            const unsigned h = static_cast<unsigned>(i) * 73856093u ^ static_cast<unsigned>(j) * 19349663u ^
                               static_cast<unsigned>(p.seed) * 83492791u;
            const float t = static_cast<float>(h % 100u) / 100.0f;
            b.SetColor(glm::mix(Palette::Grass, Palette::GrassDark, t * 0.8f));
            const float x = -w * 0.5f + cx * static_cast<float>(i),
                        z = -len * 0.5f + cz * static_cast<float>(j);
            b.GroundRect(x, z, x + cx, z + cz, 0.0f);
        }
    }
    return b.Build("ground");
}

}  // namespace engine
