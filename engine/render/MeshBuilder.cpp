/*
 * Builds flat-shaded meshes out of convex polygons. The shape methods compute corners and a rough
 * outward direction for each face and pass them to Polygon, which applies transform_, settles the
 * winding and lets Emit append vertices and triangles in the current color_. So a shape need not
 * order its corners clockwise or anticlockwise, only go round the face in sequence. Faces collect
 * in mesh_ until Build hands it out and starts an empty one.
 */
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {
// Sums over every edge, so collinear corners at the start or slightly uneven ones do no harm. The
// result points to the side from which the corners run anticlockwise, and its length is twice the
// area: the unit square (0,0), (1,0), (1,1), (0,1) in XY gives (0, 0, 2).
glm::vec3 NewellNormal(const std::vector<glm::vec3>& p) {
    glm::vec3 n(0.0f);
    for (std::size_t i = 0; i < p.size(); ++i) {
        const glm::vec3& a = p[i];
        const glm::vec3& b = p[(i + 1) % p.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

// Two perpendicular unit vectors across `axis`.
void Basis(const glm::vec3& axis, glm::vec3& u, glm::vec3& v) {
    // The helper must not be parallel to the axis, or the cross product is zero and cannot be
    // normalised; a nearly vertical axis therefore uses X. The axis must have unit length for v to
    // have it too.
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    u = glm::normalize(glm::cross(helper, axis));
    v = glm::cross(axis, u);
}

// Spreads neighbouring inputs far apart, and equal inputs give equal results, which makes Blob's
// shapes repeatable. Unsigned overflow simply wraps.
unsigned Hash(unsigned x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
}  // namespace

MeshBuilder::MeshBuilder() : mesh_(std::make_shared<Mesh>()) {}

// Applies to the corners emitted from now on; earlier ones keep their colour.
void MeshBuilder::SetColor(const glm::vec3& rgb, float paint) {
    color_ = glm::vec4(rgb, std::clamp(paint, 0.0f, 1.0f));
}

// Each polygon gets vertices of its own, even where faces touch, so every face keeps its single
// normal. Polygon has already checked the corner count and wound the corners to match the normal.
void MeshBuilder::Emit(const std::vector<glm::vec3>& p, const glm::vec3& normal,
                       const std::vector<glm::vec2>& uvs) {
    Mesh& m = *mesh_;
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        m.positions.push_back(p[i]);
        m.normals.push_back(normal);
        m.uvs.push_back(i < uvs.size() ? uvs[i] : glm::vec2(0.0f));
        m.colors.push_back(color_);
    }
    // A fan round the first corner makes n - 2 triangles: a quad at base 8 gives (8, 9, 10) and
    // (8, 10, 11). This fits convex polygons; a concave one may get triangles outside its outline.
    for (std::uint32_t i = 1; i + 1 < p.size(); ++i) {
        m.indices.push_back(base);
        m.indices.push_back(base + i);
        m.indices.push_back(base + i + 1);
    }
}

// `outward` only decides which side is the front, so its length and exact angle do not matter; the
// stored normal comes from the corners. `uvs` holds one entry per corner or none.
void MeshBuilder::Polygon(const std::vector<glm::vec3>& corners, const glm::vec3& outward,
                          const std::vector<glm::vec2>& uvs) {
    if (corners.size() < 3) return;
    std::vector<glm::vec3> p;
    p.reserve(corners.size());
    for (const auto& c : corners) p.push_back(glm::vec3(transform_ * glm::vec4(c, 1.0f)));
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform_)));
    // Taken into the same space as the transformed corners, so the comparison below also holds
    // under a mirroring transform, with no separate test for it.
    const glm::vec3 want = normalMatrix * outward;
    glm::vec3 n = NewellNormal(p);
    const float len = glm::length(n);
    // Corners that coincide or lie on one line have no usable normal and add nothing; shapes that
    // shrink to a point rely on this.
    if (len < 1e-9f) return;  // degenerate
    n /= len;
    std::vector<glm::vec2> u = uvs;
    // The fan (0, i, i+1) faces the Newell normal; reverse the corners if that is inward.
    if (glm::dot(n, want) < 0.0f) {
        std::reverse(p.begin(), p.end());
        // Reversed together with the corners, so each corner keeps its own UV.
        if (!u.empty()) std::reverse(u.begin(), u.end());
        n = -n;
    }
    Emit(p, n, u);
}

void MeshBuilder::Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                       const glm::vec3& outward) {
    Polygon({a, b, c, d}, outward, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
}

// The rectangle faces up whichever way round the x and z limits are given, but UV (0, 0) stays at
// (x0, z0).
void MeshBuilder::GroundRect(float x0, float z0, float x1, float z1, float y) {
    Polygon({{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}}, {0, 1, 0},
            {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
}

// `c` is the centre and `s` the full size: centre y 1 with height 2 spans y 0 to 2. Without
// `bottom` the underside stays open.
void MeshBuilder::Box(const glm::vec3& c, const glm::vec3& s, bool bottom) {
    const glm::vec3 h = s * 0.5f;
    const glm::vec3 lo = c - h, hi = c + h;
    // Each face's UVs run left to right and bottom to top as seen from outside.
    Quad({lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, {0, 0, 1});
    Polygon({{hi.x, lo.y, lo.z}, {lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}}, {0, 0, -1},
            {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Polygon({{hi.x, lo.y, hi.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}}, {1, 0, 0},
            {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Polygon({{lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z}}, {-1, 0, 0},
            {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Polygon({{lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}}, {0, 1, 0},
            {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    if (bottom)
        Polygon({{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}}, {0, -1, 0},
                {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
}

// `b` is the centre of the base and both XZ sizes are full widths. Top and base corners are listed
// in the same order, so index i joins the same corner on each. A top of size zero gives a pyramid,
// as Polygon drops the empty top face.
void MeshBuilder::Frustum(const glm::vec3& b, const glm::vec2& baseXZ, float height, const glm::vec2& topXZ,
                          float topShiftZ, bool bottom) {
    const glm::vec2 hb = baseXZ * 0.5f, ht = topXZ * 0.5f;
    const float y0 = b.y, y1 = b.y + height;
    const glm::vec3 tc(b.x, y1, b.z + topShiftZ);
    const std::array<glm::vec3, 4> lo = {
        glm::vec3(b.x - hb.x, y0, b.z - hb.y), glm::vec3(b.x + hb.x, y0, b.z - hb.y),
        glm::vec3(b.x + hb.x, y0, b.z + hb.y), glm::vec3(b.x - hb.x, y0, b.z + hb.y)};
    const std::array<glm::vec3, 4> hi = {
        glm::vec3(tc.x - ht.x, y1, tc.z - ht.y), glm::vec3(tc.x + ht.x, y1, tc.z - ht.y),
        glm::vec3(tc.x + ht.x, y1, tc.z + ht.y), glm::vec3(tc.x - ht.x, y1, tc.z + ht.y)};
    // Halfway between the two centres, so topShiftZ cancels out of mid - centre: a 2 x 2 base with
    // a 1 x 1 top gives (0, 0, -0.75) for the first side, whatever the shift.
    const glm::vec3 centre = (b + tc) * 0.5f;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const glm::vec3 mid = (lo[i] + lo[j] + hi[i] + hi[j]) * 0.25f;
        Quad(lo[i], lo[j], hi[j], hi[i], mid - centre);
    }
    Polygon({hi[0], hi[1], hi[2], hi[3]}, {0, 1, 0});
    if (bottom) Polygon({lo[0], lo[1], lo[2], lo[3]}, {0, -1, 0});
}

// Each profile point is (z, y): (1, 2) becomes the corner (x0, 2, 1). x0 must be the smaller end,
// because its cap is given -X as outward.
void MeshBuilder::ExtrudeProfile(const std::vector<glm::vec2>& zy, float x0, float x1) {
    if (zy.size() < 3) return;
    glm::vec2 centre(0.0f);
    for (const auto& p : zy) centre += p;
    centre /= static_cast<float>(zy.size());
    std::vector<glm::vec3> left, right;
    for (const auto& p : zy) {
        left.push_back({x0, p.y, p.x});
        right.push_back({x1, p.y, p.x});
    }
    Polygon(left, {-1, 0, 0});
    Polygon(right, {1, 0, 0});
    for (std::size_t i = 0; i < zy.size(); ++i) {
        const std::size_t j = (i + 1) % zy.size();
        const glm::vec2 mid = (zy[i] + zy[j]) * 0.5f;
        // Away from the average of the points, which is outward for each edge of a convex profile.
        const glm::vec2 out = mid - centre;
        Quad({x0, zy[i].y, zy[i].x}, {x1, zy[i].y, zy[i].x}, {x1, zy[j].y, zy[j].x}, {x0, zy[j].y, zy[j].x},
             {0, out.y, out.x});
    }
}

// `base` is the centre of one end, and the axis may have any length except zero. Fewer than 3
// segments are raised to 3.
void MeshBuilder::Cylinder(const glm::vec3& base, const glm::vec3& axisIn, float radius, float length,
                           int segments, bool caps) {
    segments = std::max(segments, 3);
    const glm::vec3 axis = glm::normalize(axisIn);
    glm::vec3 u, v;
    Basis(axis, u, v);
    const glm::vec3 top = base + axis * length;
    std::vector<glm::vec3> ring0, ring1;
    for (int i = 0; i < segments; ++i) {
        // The half step puts flat sides, not edges, towards u and v: 4 segments give corners at
        // 45, 135, 225 and 315 degrees. The radius reaches the corners, so with radius 1 those
        // sides lie about 0.707 from the axis.
        const float a = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
        const glm::vec3 off = (u * std::cos(a) + v * std::sin(a)) * radius;
        ring0.push_back(base + off);
        ring1.push_back(top + off);
    }
    for (int i = 0; i < segments; ++i) {
        const int j = (i + 1) % segments;
        const glm::vec3 mid = (ring0[i] + ring0[j]) * 0.5f - base;
        Quad(ring0[i], ring0[j], ring1[j], ring1[i], mid);
    }
    if (caps) {
        Polygon(ring0, -axis);
        Polygon(ring1, axis);
    }
}

void MeshBuilder::Cone(const glm::vec3& base, float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const glm::vec3 apex = base + glm::vec3(0, height, 0);
    std::vector<glm::vec3> ring;
    for (int i = 0; i < segments; ++i) {
        const float a = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
        ring.push_back(base + glm::vec3(std::cos(a) * radius, 0, std::sin(a) * radius));
    }
    for (int i = 0; i < segments; ++i) {
        const int j = (i + 1) % segments;
        const glm::vec3 mid = (ring[i] + ring[j]) * 0.5f - base;
        // The upward part r * r / h makes the hint follow the slope: for radius 1 and height 2 it
        // is 0.5, and (1, 0.5) is perpendicular to the slant (-1, 2). The lower limit on the
        // height prevents division by zero.
        Polygon({ring[i], ring[j], apex}, mid + glm::vec3(0, radius * radius / std::max(height, 0.001f), 0));
    }
    Polygon(ring, {0, -1, 0});
}

// Each profile point is (radius, height above base). The order sets the facing: a stretch listed
// upwards faces away from the axis, one listed downwards faces towards it.
void MeshBuilder::Lathe(const glm::vec3& base, const std::vector<glm::vec2>& rh, int segments) {
    if (rh.size() < 2) return;
    segments = std::max(segments, 3);
    auto ring = [&](const glm::vec2& p) {
        std::vector<glm::vec3> r;
        for (int i = 0; i < segments; ++i) {
            const float a =
                glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
            r.push_back(base + glm::vec3(std::cos(a) * p.x, p.y, std::sin(a) * p.x));
        }
        return r;
    };
    for (std::size_t k = 0; k + 1 < rh.size(); ++k) {
        const auto r0 = ring(rh[k]);
        const auto r1 = ring(rh[k + 1]);
        const glm::vec3 axisPoint = base + glm::vec3(0, (rh[k].y + rh[k + 1].y) * 0.5f, 0);
        for (int i = 0; i < segments; ++i) {
            const int j = (i + 1) % segments;
            const glm::vec3 mid = (r0[i] + r0[j] + r1[i] + r1[j]) * 0.25f;
            // Outward: away from the axis, tilted by the slope of the profile.
            const float dr = rh[k + 1].x - rh[k].x, dy = rh[k + 1].y - rh[k].y;
            glm::vec3 radial = mid - axisPoint;
            radial.y = 0;
            const float len = glm::length(radial);
            if (len > 1e-6f) radial /= len;
            // From (1, 0) to (0, 2), dr is -1 and dy is 2, so the hint is 2 outward and 1 up. On a
            // level stretch dy is 0 and only dr counts: a shrinking radius faces up, a growing one
            // down.
            const glm::vec3 outward = radial * dy - glm::vec3(0, dr, 0);
            // Where one ring has no radius its corners coincide, so a triangle to the point on the
            // axis replaces the quad.
            if (rh[k].x <= 0.0f) {
                Polygon({r1[i], r1[j], base + glm::vec3(0, rh[k].y, 0)}, outward);
            } else if (rh[k + 1].x <= 0.0f) {
                Polygon({r0[i], r0[j], base + glm::vec3(0, rh[k + 1].y, 0)}, outward);
            } else {
                Polygon({r0[i], r0[j], r1[j], r1[i]}, outward);
            }
        }
    }
    // An end on the axis is already closed. An open end gets a cap facing away from the height of
    // its neighbouring profile point.
    if (rh.front().x > 0.0f) Polygon(ring(rh.front()), {0, rh.front().y <= rh[1].y ? -1.0f : 1.0f, 0});
    if (rh.back().x > 0.0f)
        Polygon(ring(rh.back()), {0, rh.back().y >= rh[rh.size() - 2].y ? 1.0f : -1.0f, 0});
}

// Lays a smaller quad over the given one: on a 4 x 2 face an inset of 0.1 leaves 3.8 x 1.8. A
// positive lift along `outward` keeps it from sharing the face's depth, where the two would
// flicker.
void MeshBuilder::Panel(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                        const glm::vec3& outward, float inset, float lift) {
    const std::array<glm::vec3, 4> q = {a, b, c, d};
    const glm::vec3 n = glm::normalize(outward);
    std::vector<glm::vec3> out;
    for (int i = 0; i < 4; ++i) {
        // Move each corner inward along both of its edges.
        const glm::vec3 prev = q[(i + 3) % 4], next = q[(i + 1) % 4];
        glm::vec3 e1 = next - q[i], e2 = prev - q[i];
        const float l1 = glm::length(e1), l2 = glm::length(e2);
        // A corner with a zero-length edge has no direction to move in, so the whole panel is left
        // out.
        if (l1 < 1e-6f || l2 < 1e-6f) return;
        e1 /= l1;
        e2 /= l2;
        const float k1 = std::min(inset, l1 * 0.45f), k2 = std::min(inset, l2 * 0.45f);
        out.push_back(q[i] + e1 * k2 + e2 * k1 + n * lift);
    }
    Polygon(out, n, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
}

// Each of the 12 corners is moved once, before the faces are made, so neighbouring faces still
// meet without gaps. The same seed gives the same shape.
void MeshBuilder::Blob(const glm::vec3& c, const glm::vec3& radii, float jitter, unsigned seed) {
    // Icosahedron.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::array<glm::vec3, 12> v = {glm::vec3(-1, t, 0),  glm::vec3(1, t, 0),   glm::vec3(-1, -t, 0),
                                   glm::vec3(1, -t, 0),  glm::vec3(0, -1, t),  glm::vec3(0, 1, t),
                                   glm::vec3(0, -1, -t), glm::vec3(0, 1, -t),  glm::vec3(t, 0, -1),
                                   glm::vec3(t, 0, 1),   glm::vec3(-t, 0, -1), glm::vec3(-t, 0, 1)};
    static const int faces[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                     {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                     {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                     {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The hash becomes a factor from -1 to 0.998: a remainder of 250 gives -0.5, and with
        // jitter 0.2 r is 0.9. Jitter must stay below 1 to keep r positive. Multiplying the seed
        // by 31 keeps the 12 inputs of neighbouring seeds apart: 31 to 42, then 62 to 73.
        const float r =
            1.0f +
            jitter *
                ((static_cast<float>(Hash(seed * 31u + static_cast<unsigned>(i)) % 1000u) / 500.0f) - 1.0f);
        v[i] = c + glm::normalize(v[i]) * radii * r;
    }
    for (const auto& f : faces) {
        const glm::vec3 mid = (v[f[0]] + v[f[1]] + v[f[2]]) / 3.0f;
        Polygon({v[f[0]], v[f[1]], v[f[2]]}, mid - c);
    }
}

// MarkChanged is needed because Emit fills the arrays without updating the bounds. The builder
// keeps no hold on the returned mesh and can be used again at once; the transform goes back to
// identity, but the colour stays.
std::shared_ptr<Mesh> MeshBuilder::Build(const std::string& name) {
    auto m = std::move(mesh_);
    m->name = name;
    m->MarkChanged();
    mesh_ = std::make_shared<Mesh>();
    transform_ = glm::mat4(1.0f);
    return m;
}

}  // namespace engine
