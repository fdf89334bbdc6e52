/*
 * Builds street props and simple shapes from boxes, cylinders, cones, lathed bands and faceted
 * balls. Each mesh function replaces unset sizes with its defaults, fills a local MeshBuilder and
 * returns the finished mesh. The builder's colour applies to the parts added after it, so the
 * order of SetColor() and shape calls matters. Two functions return mounting points that the
 * matching meshes also use, which keeps separately placed lamps and barrier arms lined up with
 * them.
 */
#include "engine/render/PropMeshes.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Palette.h"

namespace engine {
namespace {
// Zero, negative and not-a-number all give the fallback, since the comparison is false for each.
float Or(float v, float fallback) {
    return v > 0.0f ? v : fallback;
}
// The remainder of a negative number is negative in C++, hence the second step: seed -1 with n = 3
// gives -1, then 2. n must be above 0.
int Variant(int seed, int n) {
    return ((seed % n) + n) % n;
}
}  // namespace

std::shared_ptr<Mesh> PropMeshes::Tree(const MeshParams& p) {
    const float d = Or(p.size.x, 3.0f), h = Or(p.size.y, 5.0f);
    const int style = Variant(p.seed, 3);
    // Unsigned arithmetic wraps, so negative and large seeds are well defined here.
    const unsigned seed = static_cast<unsigned>(p.seed) * 2654435761u;
    MeshBuilder b;
    b.SetColor(Palette::Bark);
    const float trunkTop = style == 1 ? h * 0.25f : h * 0.45f;
    // The trunk runs a tenth of the height past trunkTop so that it ends inside the crown: at h =
    // 5 a leafy tree has trunkTop 2.25 and a trunk up to 2.75. Its ends need no caps, being on the
    // ground and in the foliage.
    b.Cylinder({0, 0, 0}, {0, 1, 0}, std::max(0.08f, d * 0.06f), trunkTop + h * 0.1f, 6, false);
    if (style == 1) {
        // Conifer: three stacked cones.
        b.SetColor(Palette::Conifer);
        // Each row is base offset, radius and height as fractions of the crown. The tiers overlap,
        // as the first ends at 0.5 and the second starts at 0.28, and the last ends at 0.52 + 0.48
        // = 1, exactly at h.
        const float tiers[3][3] = {{0.0f, 1.0f, 0.5f}, {0.28f, 0.78f, 0.42f}, {0.52f, 0.55f, 0.48f}};
        for (const auto& t : tiers)
            b.Cone({0, trunkTop + (h - trunkTop) * t[0], 0}, d * 0.5f * t[1], (h - trunkTop) * t[2], 7);
    } else {
        const float crownH = h - trunkTop;
        b.SetColor(style == 0 ? Palette::Leaves : Palette::LeavesLight);
        // Middle of the crown: at h = 5 it is 2.25 + 1.375 = 3.625, so radii of half the crown
        // height span 2.25 to 5 before jitter.
        const glm::vec3 c(0, trunkTop + crownH * 0.5f, 0);
        if (style == 0) {
            b.Blob(c, glm::vec3(d * 0.5f, crownH * 0.5f, d * 0.5f), 0.12f, seed);
            b.SetColor(Palette::LeavesLight);
            // A smaller ball off to one side breaks up the outline; its own seed keeps it from
            // repeating the first ball's dents.
            b.Blob(c + glm::vec3(d * 0.22f, crownH * 0.18f, -d * 0.12f), glm::vec3(d * 0.3f), 0.1f, seed + 1);
        } else {
            b.Blob(c, glm::vec3(d * 0.38f, crownH * 0.55f, d * 0.38f), 0.1f, seed);
        }
    }
    return b.Build("tree");
}

std::shared_ptr<Mesh> PropMeshes::Bush(const MeshParams& p) {
    const glm::vec3 s(Or(p.size.x, 1.4f), Or(p.size.y, 0.9f), Or(p.size.z, 1.4f));
    MeshBuilder b;
    b.SetColor(Palette::Leaves);
    // Centre and vertical radius are both half the height, so the bush rests on y = 0 before
    // jitter.
    b.Blob({0, s.y * 0.5f, 0}, s * 0.5f, 0.15f, static_cast<unsigned>(p.seed) + 7u);
    return b.Build("bush");
}

std::shared_ptr<Mesh> PropMeshes::Cone(const MeshParams& p) {
    const float d = Or(p.size.x, 0.36f), h = Or(p.size.y, 0.7f);
    MeshBuilder b;
    b.SetColor(Palette::KerbDark);
    b.Box({0, 0.02f, 0}, {d * 1.1f, 0.04f, d * 1.1f}, false);
    const float r = d * 0.42f, top = d * 0.08f;
    // Straight taper from r at the ground to top at h. Neighbouring bands ask for the radius at
    // the same height, so their edges meet without a step.
    auto radiusAt = [&](float y) { return r + (top - r) * (y / h); };
    // The first band starts at 0.04, the top of the foot. With h = 0.7 the light band runs from
    // 0.315 to 0.476.
    const float bands[4] = {0.04f, h * 0.45f, h * 0.68f, h};
    for (int i = 0; i < 3; ++i) {
        b.SetColor(i == 1 ? Palette::KerbLight : Palette::ConeOrange);
        b.Lathe({0, 0, 0}, {{radiusAt(bands[i]), bands[i]}, {radiusAt(bands[i + 1]), bands[i + 1]}}, 10);
    }
    return b.Build("cone");
}

glm::vec3 PropMeshes::TrafficLightLampPosition(int index, float height) {
    const float h = Or(height, 3.2f);
    // Lamps go from top to bottom, 0.3 apart: at the default height they sit at 2.98, 2.68 and
    // 2.38. Other indices are clamped to the nearest lamp. The z lies just in front of the
    // housing's face at -0.13.
    return {0.0f, h - 0.22f - 0.3f * static_cast<float>(std::clamp(index, 0, 2)), -0.145f};
}

std::shared_ptr<Mesh> PropMeshes::TrafficLight(const MeshParams& p) {
    const float h = Or(p.size.y, 3.2f);
    MeshBuilder b;
    b.SetColor(Palette::PoleGrey);
    // The pole stops at h - 0.5, inside the housing that spans h - 1.02 to h - 0.02, so its open
    // top is hidden. The height must therefore be above 0.5.
    b.Cylinder({0, 0, 0}, {0, 1, 0}, 0.07f, h - 0.5f, 8, false);
    b.Box({0, 0.06f, 0}, {0.3f, 0.12f, 0.3f}, false);
    // Head: a housing with a back plate and three hooded lamp sockets.
    b.SetColor(Palette::SignalHousing);
    b.Box({0, h - 0.52f, 0}, {0.34f, 1.0f, 0.26f});
    b.SetColor(Palette::MarkingYellow * 0.9f);
    b.Box({0, h - 0.52f, 0.16f}, {0.5f, 1.14f, 0.04f});
    b.SetColor(Palette::SignalHousing);
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 lamp = TrafficLightLampPosition(i, h);
        // A top board and two side boards form each hood; all three start at the housing's face, z
        // = -0.13, and reach towards -Z.
        b.Box({0, lamp.y + 0.13f, -0.2f}, {0.28f, 0.025f, 0.14f});
        b.Box({-0.135f, lamp.y + 0.05f, -0.19f}, {0.02f, 0.16f, 0.12f});
        b.Box({0.135f, lamp.y + 0.05f, -0.19f}, {0.02f, 0.16f, 0.12f});
    }
    return b.Build("traffic_light");
}

std::shared_ptr<Mesh> PropMeshes::Lamp(const MeshParams& p) {
    const float d = Or(p.size.x, 0.22f), h = Or(p.size.y, d), t = Or(p.size.z, 0.06f);
    MeshBuilder b;
    // White with full paint lets the material's colour decide the look.
    b.SetColor({1, 1, 1}, 1.0f);
    // The columns scale y by h / d, which turns the round disc into an ellipse: 0.22 wide and 0.44
    // high gives a factor of 2. With no height given, h equals d and the disc stays round.
    b.SetTransform(glm::mat4(glm::vec4(1, 0, 0, 0), glm::vec4(0, h / d, 0, 0), glm::vec4(0, 0, 1, 0),
                             glm::vec4(0, 0, 0, 1)));
    b.Cylinder({0, 0, -t * 0.5f}, {0, 0, 1}, d * 0.5f, t, 8);
    return b.Build("lamp");
}

std::shared_ptr<Mesh> PropMeshes::BarrierArm(const MeshParams& p) {
    const float len = Or(p.size.x, 4.0f), h = Or(p.size.y, 0.1f), d = Or(p.size.z, 0.08f);
    MeshBuilder b;
    // Stripes are about 0.5 long and stretched to fit: 4.2 gives 8 stripes of 0.525. The minimum
    // of 1 prevents a division by zero for arms shorter than 0.25.
    const int stripes = std::max(1, static_cast<int>(std::round(len / 0.5f)));
    const float s = len / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i) {
        b.SetColor(i % 2 ? Palette::KerbLight : Palette::BarrierRed);
        // The arm starts at x = 0 and extends along +X, so rotating the object swings it about its
        // end.
        b.Box({s * (static_cast<float>(i) + 0.5f), 0, 0}, {s, h, d});
    }
    return b.Build("barrier_arm");
}

glm::vec3 PropMeshes::BarrierPivot(float postHeight) {
    // At the default height the pivot is at y = 0.98, within the post's red cap.
    return {0.0f, Or(postHeight, 1.1f) - 0.12f, -0.22f};
}

std::shared_ptr<Mesh> PropMeshes::BarrierPost(const MeshParams& p) {
    const float w = Or(p.size.x, 0.32f), h = Or(p.size.y, 1.1f), d = Or(p.size.z, 0.32f);
    MeshBuilder b;
    b.SetColor(Palette::KerbLight);
    // The body fills the height below the 0.3 cap, so the post must be taller than 0.3.
    b.Box({0, (h - 0.3f) * 0.5f, 0}, {w * 0.8f, h - 0.3f, d * 0.8f}, false);
    b.SetColor(Palette::BarrierRed);
    b.Box({0, h - 0.15f, 0}, {w * 1.2f, 0.3f, d * 1.2f});
    b.SetColor(Palette::Trim);
    const glm::vec3 pivot = BarrierPivot(h);
    // Starts 0.1 behind the pivot and runs towards -Z, ending exactly at it. At the default depth
    // the cap's face is at -0.192, so 0.028 of the stub shows.
    b.Cylinder(pivot + glm::vec3(0, 0, 0.1f), {0, 0, -1}, 0.07f, 0.1f, 8);
    return b.Build("barrier_post");
}

std::shared_ptr<Mesh> PropMeshes::StreetLamp(const MeshParams& p) {
    const float h = Or(p.size.y, 6.0f);
    MeshBuilder b;
    b.SetColor(Palette::PoleGrey);
    b.Cylinder({0, 0, 0}, {0, 1, 0}, 0.09f, h, 8, false);
    // The arm reaches x = 1.3 while the head starts at 1.05, so the joint is buried in the head.
    b.Cylinder({0, h - 0.15f, 0}, {1, 0, 0}, 0.05f, 1.3f, 6);
    b.Box({1.35f, h - 0.18f, 0}, {0.6f, 0.12f, 0.26f});
    b.SetColor(Palette::HeadlampGlass);
    // The lens overlaps the head's underside at h - 0.24 slightly and hangs 0.025 below it.
    b.Box({1.35f, h - 0.25f, 0}, {0.5f, 0.03f, 0.2f});
    return b.Build("street_lamp");
}

std::shared_ptr<Mesh> PropMeshes::Shadow(const MeshParams& p) {
    const float hw = Or(p.size.x, 2.0f) * 0.5f, hl = Or(p.size.z, 4.0f) * 0.5f;
    // Less than half of the shorter half-side, so the eight corners stay distinct and the outline
    // convex, as Polygon() needs. A 2 by 4 shadow gets a cut of 0.45.
    const float c = std::min(hw, hl) * 0.45f;  // corner cut
    MeshBuilder b;
    b.SetColor({1, 1, 1}, 1.0f);
    // Raised a little so that it does not lie in the same plane as ground at y = 0.
    const float y = 0.045f;
    b.Polygon({{-hw + c, y, -hl},
               {hw - c, y, -hl},
               {hw, y, -hl + c},
               {hw, y, hl - c},
               {hw - c, y, hl},
               {-hw + c, y, hl},
               {-hw, y, hl - c},
               {-hw, y, -hl + c}},
              {0, 1, 0});
    return b.Build("shadow");
}

std::shared_ptr<Mesh> PropMeshes::Box(const MeshParams& p) {
    MeshBuilder b;
    b.SetColor({1, 1, 1}, 1.0f);
    // Centred on the origin, so half the height lies below it.
    b.Box({0, 0, 0}, {Or(p.size.x, 1.0f), Or(p.size.y, 1.0f), Or(p.size.z, 1.0f)});
    return b.Build("box");
}

std::shared_ptr<Mesh> PropMeshes::Plane(const MeshParams& p) {
    const float hw = Or(p.size.x, 10.0f) * 0.5f, hl = Or(p.size.z, 10.0f) * 0.5f;
    MeshBuilder b;
    b.SetColor({1, 1, 1}, 1.0f);
    b.GroundRect(-hw, -hl, hw, hl, 0.0f);
    return b.Build("plane");
}

std::shared_ptr<Mesh> PropMeshes::RoadArrow(const MeshParams& p) {
    const float hw = Or(p.size.x, 1.2f) * 0.5f, hl = Or(p.size.z, 3.0f) * 0.5f;
    // Equals hl / 3: at the default length of 3 the shaft runs from z = -1.5 to 0.5 and the head
    // from there to its tip at 1.5, pointing along +Z.
    const float neck = hl - 2.0f * hl / 3.0f;  // where the head starts: the last third
    MeshBuilder b;
    b.SetColor({1, 1, 1}, 1.0f);
    b.GroundRect(-hw * 0.38f, -hl, hw * 0.38f, neck, 0.0f);
    b.Polygon({{-hw, 0.0f, neck}, {0.0f, 0.0f, hl}, {hw, 0.0f, neck}}, {0, 1, 0});
    return b.Build("road_arrow");
}

}  // namespace engine
