/*
 * Builds vehicle bodies and wheels out of simple solids, and works out where the separate wheels
 * and lamps belong on a body. GetLayout fills in missing sizes and turns a kind's proportions into
 * positions; Body passes the filled-in size to the car or motorbike builder. CarBody asks
 * GetLayout again for axles and lamps, while BikeBody repeats the same positions as plain numbers.
 * The formulas and numbers in the builders and in GetLayout therefore have to change together, or
 * wheels and lamps drift off the body.
 */
#include "engine/render/VehicleMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Palette.h"

namespace engine {
namespace {
// Zero and negative values both count as "not given".
float Or(float v, float fallback) {
    return v > 0.0f ? v : fallback;
}

// Proportions of a car body: heights as fractions of its height, lengths of its length
// (z fractions run from -0.5 at the tail to 0.5 at the nose).
struct CarShape {
    glm::vec3 size;
    // The wheel radius is a fraction of the height, not of the length: 0.200 on the 1.50 high
    // hatchback gives 0.30. The overhangs run from each end of the body to the nearer axle.
    float wheelRadius, clearance, belt, overhangFront, overhangRear;
    float cabinRear, cabinFront, roofRear, roofFront;
    float noseDrop, tailDrop;
    // Fractions of the full width, at the foot of the cabin and at the roof.
    float cabinWidth, roofWidth;
};

// The values are matched to the fields by position alone, so a field added or moved in CarShape
// has to be followed in all three tables.
constexpr CarShape kHatchback{{1.70f, 1.50f, 3.80f},
                              0.200f,
                              0.11f,
                              0.56f,
                              0.17f,
                              0.13f,
                              -0.47f,
                              0.20f,
                              -0.43f,
                              -0.05f,
                              0.08f,
                              0.02f,
                              0.90f,
                              0.76f};
constexpr CarShape kSedan{{1.75f, 1.45f, 4.50f},
                          0.215f,
                          0.10f,
                          0.55f,
                          0.19f,
                          0.21f,
                          -0.26f,
                          0.17f,
                          -0.16f,
                          0.00f,
                          0.08f,
                          0.03f,
                          0.90f,
                          0.76f};
constexpr CarShape kSuv{{1.85f, 1.75f, 4.60f},
                        0.215f,
                        0.15f,
                        0.57f,
                        0.17f,
                        0.17f,
                        -0.46f,
                        0.16f,
                        -0.45f,
                        -0.04f,
                        0.05f,
                        0.00f,
                        0.92f,
                        0.82f};

// A motorbike would get the hatchback's shape here; GetLayout and Body branch off for it before
// this is reached.
const CarShape& ShapeOf(VehicleMeshes::Kind k) {
    switch (k) {
        case VehicleMeshes::Kind::Sedan:
            return kSedan;
        case VehicleMeshes::Kind::Suv:
            return kSuv;
        default:
            return kHatchback;
    }
}

// Serves as the default size and as the divisor for scaling. The part positions in BikeBody and
// GetLayout are written for it, so it cannot change without them.
constexpr glm::vec3 kBikeSize{0.70f, 1.10f, 2.00f};

// Normal of the plane through a, b and d, turned to point away from centre, so the order of the
// corners does not matter. The three points must not lie on one line, as the cross product would
// then be zero and cannot be normalised.
glm::vec3 Outward(const glm::vec3& a, const glm::vec3& b, const glm::vec3& d, const glm::vec3& centre) {
    glm::vec3 n = glm::normalize(glm::cross(b - a, d - a));
    if (glm::dot(n, (a + b + d) / 3.0f - centre) < 0.0f) n = -n;
    return n;
}

// A half-disc wheel arch on the body side at x, around an axle at (z, y), down to y0.
void WheelArch(MeshBuilder& b, float x, float z, float y, float r, float y0) {
    std::vector<glm::vec3> pts;
    pts.push_back({x, y0, z + r});
    // Seven points in steps of 30 degrees, from the front at z + r over the top to the back at z -
    // r. The points before and after the loop carry the sides straight down to y0.
    for (int i = 0; i <= 6; ++i) {
        const float a = glm::pi<float>() * static_cast<float>(i) / 6.0f;
        pts.push_back({x, y + std::sin(a) * r, z + std::cos(a) * r});
    }
    pts.push_back({x, y0, z - r});
    b.Polygon(pts, {x > 0 ? 1.0f : -1.0f, 0, 0});
}

// Expects a size with its defaults filled in, as Body passes it: W, H and L are taken straight
// from it.
std::shared_ptr<Mesh> CarBody(VehicleMeshes::Kind kind, const glm::vec3& size) {
    const CarShape& s = ShapeOf(kind);
    const VehicleMeshes::Layout lay = VehicleMeshes::GetLayout(kind, size);
    const float W = size.x, H = size.y, L = size.z;
    const float y0 = s.clearance * H, yb = s.belt * H, zf = L * 0.5f, zr = -L * 0.5f;
    // GetLayout derives the headlamp height from this same formula.
    const float noseTop = yb - s.noseDrop * H;
    // The sides stop short of the full width while the wheels reach it: at a width of 1.75 the
    // body ends at 0.84 and the tyre at 0.875.
    const float bodyHalf = W * 0.48f;
    MeshBuilder b;

    // Lower body: side profile extruded across the width.
    b.SetColor({1, 1, 1}, 1.0f);
    // Points are (z, y), going once round the outline: along the underside to the nose, up, back
    // over the bonnet and cabin line, and down the tail.
    const std::vector<glm::vec2> profile = {{zr + 0.06f, y0},
                                            {zf - 0.10f, y0},
                                            {zf, y0 + 0.3f * (yb - y0)},
                                            {zf - 0.02f, noseTop - 0.04f},
                                            {zf - 0.15f, noseTop},
                                            {s.cabinFront * L, yb},
                                            {s.cabinRear * L, yb},
                                            {zr + 0.04f, yb - s.tailDrop * H},
                                            {zr, y0 + 0.35f * (yb - y0)}};
    b.ExtrudeProfile(profile, -bodyHalf, bodyHalf);

    // Cabin: painted frame with glass panels on its four slanted faces.
    const float cb0 = s.cabinRear * L, cb1 = s.cabinFront * L, r0 = s.roofRear * L, r1 = s.roofFront * L;
    const float bw = W * s.cabinWidth * 0.5f, tw = W * s.roofWidth * 0.5f;
    // lo and hi list their corners in the same order, so lo[i] and hi[i] are the two ends of one
    // cabin edge. The glass below relies on this.
    const std::array<glm::vec3, 4> lo = {glm::vec3(-bw, yb, cb0), glm::vec3(bw, yb, cb0),
                                         glm::vec3(bw, yb, cb1), glm::vec3(-bw, yb, cb1)};
    const std::array<glm::vec3, 4> hi = {glm::vec3(-tw, H, r0), glm::vec3(tw, H, r0), glm::vec3(tw, H, r1),
                                         glm::vec3(-tw, H, r1)};
    // The last argument moves the roof's centre relative to the base's. For the default sedan that
    // is -0.36 - (-0.2025) = -0.1575, a roof set towards the tail. The solid has to match lo and
    // hi, or the glass would not lie on it.
    b.Frustum({0, yb, (cb0 + cb1) * 0.5f}, {bw * 2.0f, cb1 - cb0}, H - yb, {tw * 2.0f, r1 - r0},
              (r0 + r1) * 0.5f - (cb0 + cb1) * 0.5f);
    // A point inside the cabin, which Outward needs to tell the outside of each face.
    const glm::vec3 centre(0, (yb + H) * 0.5f, (cb0 + cb1 + r0 + r1) * 0.25f);
    b.SetColor(Palette::CarGlass);
    const float inset = 0.065f, lift = 0.006f;
    // Rear and front glass.
    b.Panel(lo[0], lo[1], hi[1], hi[0], Outward(lo[0], lo[1], hi[0], centre), inset, lift);
    b.Panel(lo[2], lo[3], hi[3], hi[2], Outward(lo[2], lo[3], hi[2], centre), inset, lift);
    // Side windows, split by the door pillar.
    for (int side = 0; side < 2; ++side) {
        // A and B are the rear and front lower corners, C and D the front and rear upper ones.
        // Both edges run along z, so the side is flat and one normal serves both panes.
        const glm::vec3 A = side ? lo[1] : lo[0], B = side ? lo[2] : lo[3], C = side ? hi[2] : hi[3],
                        D = side ? hi[1] : hi[0];
        const glm::vec3 n = Outward(A, B, D, centre);
        const float t = kind == VehicleMeshes::Kind::Sedan ? 0.48f : 0.55f;
        // The same fraction on both edges makes the pillar lean with the cabin: on the default
        // sedan it goes from z = -0.241 at the belt to -0.374 at the roof.
        const glm::vec3 P = glm::mix(A, B, t), Q = glm::mix(D, C, t);
        b.Panel(A, P, Q, D, n, inset, lift);
        b.Panel(P, B, C, Q, n, inset, lift);
    }

    // Bumpers, grille, lamp housings, sills.
    b.SetColor(Palette::Trim * 1.6f);
    b.Box({0, y0 + 0.11f, zf - 0.06f}, {W * 0.97f, 0.22f, 0.16f});
    b.Box({0, y0 + 0.11f, zr + 0.06f}, {W * 0.97f, 0.22f, 0.16f});
    b.SetColor(Palette::Trim);
    // Leans back with the nose and stays a few thousandths ahead of it on the default sedan, so
    // the two surfaces do not fight over depth.
    b.Quad({-W * 0.22f, y0 + 0.26f, zf + 0.002f}, {W * 0.22f, y0 + 0.26f, zf + 0.002f},
           {W * 0.22f, noseTop - 0.14f, zf - 0.01f}, {-W * 0.22f, noseTop - 0.14f, zf - 0.01f}, {0, 0, 1});
    for (float side : {-1.0f, 1.0f}) {
        b.SetColor(Palette::Trim);
        // The arches reach 1.15 wheel radii from each axle, 2.3 in all between the axles; taking
        // off 2.4 leaves a small gap at both ends of the sill.
        b.Box({side * bodyHalf, y0 + 0.05f, (lay.frontAxleZ + lay.rearAxleZ) * 0.5f},
              {0.03f, 0.1f, lay.frontAxleZ - lay.rearAxleZ - lay.wheelRadius * 2.4f}, false);
        // No hole is cut: the arch is a dark patch 0.004 outside the body side, which keeps it
        // from flickering against the paint. Its centre is one wheel radius up, where the axle of
        // a wheel standing on the ground is.
        WheelArch(b, side * (bodyHalf + 0.004f), lay.frontAxleZ, lay.wheelRadius, lay.wheelRadius * 1.15f,
                  y0 - 0.001f);
        WheelArch(b, side * (bodyHalf + 0.004f), lay.rearAxleZ, lay.wheelRadius, lay.wheelRadius * 1.15f,
                  y0 - 0.001f);
        b.SetColor(Palette::HeadlampGlass * 0.85f);
        // Larger than the lamp that GetLayout places here, so a rim shows round it. The housing's
        // front face is at zf - 0.01, just behind the lamp's centre at zf - 0.005.
        b.Box({side * lay.headlamp.x, lay.headlamp.y, zf - 0.06f},
              {lay.lampSize.x * 1.15f, lay.lampSize.y * 1.3f, 0.1f});
        b.SetColor(Palette::TailLampGlass);
        b.Box({side * lay.tailLamp.x, lay.tailLamp.y, zr + 0.03f},
              {lay.lampSize.x * 1.1f, lay.lampSize.y * 1.4f, 0.08f});
        // Door mirror.
        b.SetColor({1, 1, 1}, 1.0f);
        b.Box({side * (bw + 0.07f), yb + 0.1f, cb1 - 0.12f}, {0.12f, 0.09f, 0.15f});
    }
    if (kind == VehicleMeshes::Kind::Suv) {
        b.SetColor(Palette::Trim);
        // The rails stand on the roof, so this body reaches 0.06 above size.y.
        for (float side : {-1.0f, 1.0f})
            b.Box({side * tw * 0.8f, H + 0.03f, (r0 + r1) * 0.5f}, {0.05f, 0.06f, (r1 - r0) * 0.9f}, false);
    }
    return b.Build(kind == VehicleMeshes::Kind::Sedan ? "sedan"
                   : kind == VehicleMeshes::Kind::Suv ? "suv"
                                                      : "hatchback");
}

std::shared_ptr<Mesh> BikeBody(const glm::vec3& size) {
    const glm::vec3 k = size / kBikeSize;  // the parts are laid out for the default size
    MeshBuilder b;
    // Scales each axis by itself. GetLayout multiplies its motorbike positions by the same k,
    // which keeps wheels and lamps on the body at any size.
    b.SetTransform(glm::mat4(glm::vec4(k.x, 0, 0, 0), glm::vec4(0, k.y, 0, 0), glm::vec4(0, 0, k.z, 0),
                             glm::vec4(0, 0, 0, 1)));
    b.SetColor(Palette::PoleGrey);
    b.Box({0, 0.38f, 0.02f}, {0.28f, 0.3f, 0.45f});
    b.SetColor(Palette::Trim);
    b.Cylinder({0, 0.86f, 0.52f}, {0, -0.45f, -0.32f}, 0.035f, 0.55f, 6);
    b.Cylinder({0, 0.55f, -0.2f}, {0, 0.1f, -1.0f}, 0.03f, 0.5f, 6);
    b.SetColor({1, 1, 1}, 1.0f);
    b.Frustum({0, 0.66f, 0.2f}, {0.3f, 0.5f}, 0.2f, {0.22f, 0.36f}, -0.04f, true);
    b.Frustum({0, 0.56f, -0.38f}, {0.24f, 0.5f}, 0.16f, {0.2f, 0.62f}, -0.08f, true);
    b.Box({0, 0.66f, 0.69f}, {0.14f, 0.035f, 0.36f});
    b.Box({0, 0.7f, -0.8f}, {0.15f, 0.035f, 0.36f});
    b.SetColor(Palette::Trim);
    b.Box({0, 0.8f, -0.32f}, {0.26f, 0.08f, 0.55f});
    b.SetColor(Palette::Chrome);
    // The fork legs start at the front axle: height 0.3 and z 0.68 are the wheelRadius and
    // frontAxleZ that GetLayout uses before scaling.
    for (float side : {-1.0f, 1.0f})
        b.Cylinder({side * 0.075f, 0.3f, 0.68f}, {0, 0.65f, -0.12f}, 0.022f, 0.66f, 6);
    b.Cylinder({0.17f, 0.28f, 0.05f}, {0, 0.12f, -1.0f}, 0.045f, 0.8f, 8);
    b.SetColor(Palette::Trim);
    // Starts at x = -0.34 and runs 0.68 along x, which centres the handlebar.
    b.Cylinder({-0.34f, 1.0f, 0.5f}, {1, 0, 0}, 0.018f, 0.68f, 6);
    b.Cylinder({0, 0.92f, 0.56f}, {0, 0, 1}, 0.095f, 0.09f, 10);
    b.SetColor(Palette::HeadlampGlass * 0.85f);
    // Ends at z = 0.64 + 0.02 = 0.66, exactly where GetLayout puts the headlamp.
    b.Cylinder({0, 0.92f, 0.64f}, {0, 0, 1}, 0.08f, 0.02f, 10);
    b.SetColor(Palette::TailLampGlass);
    b.Box({0, 0.73f, -0.98f}, {0.12f, 0.06f, 0.03f});
    return b.Build("motorbike");
}
}  // namespace

VehicleMeshes::Layout VehicleMeshes::GetLayout(Kind kind, const glm::vec3& sizeIn) {
    Layout l;
    if (kind == Kind::Motorbike) {
        // Each axis falls back by itself: (0, 1.2, 0) becomes (0.70, 1.2, 2.00).
        const glm::vec3 size(Or(sizeIn.x, kBikeSize.x), Or(sizeIn.y, kBikeSize.y), Or(sizeIn.z, kBikeSize.z));
        const glm::vec3 k = size / kBikeSize;
        l.size = size;
        l.wheelRadius = 0.3f * k.y;
        l.wheelWidth = 0.12f * k.x;
        l.frontAxleZ = 0.68f * k.z;
        l.rearAxleZ = -0.66f * k.z;
        l.wheelX = 0.0f;
        l.headlamp = glm::vec3(0.0f, 0.92f * k.y, 0.66f * k.z);
        l.tailLamp = glm::vec3(0.0f, 0.73f * k.y, -1.0f * k.z);
        l.indicatorFront = glm::vec3(0.16f * k.x, 0.88f * k.y, 0.6f * k.z);
        l.indicatorRear = glm::vec3(0.12f * k.x, 0.7f * k.y, -0.95f * k.z);
        l.lampSize = glm::vec3(0.15f * k.x, 0.15f * k.y, 0.03f);
        return l;
    }
    const CarShape& s = ShapeOf(kind);
    const glm::vec3 size(Or(sizeIn.x, s.size.x), Or(sizeIn.y, s.size.y), Or(sizeIn.z, s.size.z));
    const float W = size.x, H = size.y, L = size.z;
    l.size = size;
    l.wheelRadius = s.wheelRadius * H;
    l.wheelWidth = 0.12f * W;
    // Axles are measured inwards from the ends. The default sedan gets 2.25 - 0.855 = 1.395 in
    // front and -2.25 + 0.945 = -1.305 behind.
    l.frontAxleZ = L * 0.5f - s.overhangFront * L;
    l.rearAxleZ = -L * 0.5f + s.overhangRear * L;
    // Puts the outer face of the tyre level with the full width of the body.
    l.wheelX = W * 0.5f - l.wheelWidth * 0.5f;
    const float yb = s.belt * H, noseTop = yb - s.noseDrop * H;
    l.lampSize = glm::vec3(0.2f * W, 0.09f * H / 1.5f, 0.04f);
    // The drops below the nose and belt lines are fixed lengths, not fractions, so they do not
    // shrink with a smaller body.
    l.headlamp = glm::vec3(0.33f * W, noseTop - 0.1f, L * 0.5f - 0.005f);
    l.tailLamp = glm::vec3(0.36f * W, yb - 0.13f, -L * 0.5f - 0.015f);
    l.indicatorFront = glm::vec3(0.45f * W, noseTop - 0.1f, L * 0.5f - 0.03f);
    l.indicatorRear = glm::vec3(0.36f * W, yb - 0.27f, -L * 0.5f - 0.01f);
    return l;
}

std::shared_ptr<Mesh> VehicleMeshes::Body(Kind kind, const MeshParams& p) {
    const Layout l = GetLayout(kind, p.size);
    return kind == Kind::Motorbike ? BikeBody(l.size) : CarBody(kind, l.size);
}

std::shared_ptr<Mesh> VehicleMeshes::Wheel(const MeshParams& p) {
    // size.y is a diameter, hence the half; size.z is not used.
    const float w = Or(p.size.x, 0.2f), r = Or(p.size.y, 0.62f) * 0.5f;
    MeshBuilder b;
    b.SetColor(Palette::Tyre);
    b.Cylinder({-w * 0.5f, 0, 0}, {1, 0, 0}, r, w, 14);
    b.SetColor(Palette::Rim);
    // Rim and hub are longer than the tyre is wide and start further out, so they stand proud by
    // 0.006 and 0.014 on both sides instead of sharing the tyre's side plane.
    b.Cylinder({-w * 0.5f - 0.006f, 0, 0}, {1, 0, 0}, r * 0.62f, w + 0.012f, 10);
    b.SetColor(Palette::Trim);
    b.Cylinder({-w * 0.5f - 0.014f, 0, 0}, {1, 0, 0}, r * 0.18f, w + 0.028f, 6);
    return b.Build("wheel");
}

}  // namespace engine
