/*
 * Turns shapes in a graphic's local space into screen-space triangles for the draw list. The quad
 * methods end in AddPolygon, which transforms, tints, culls and triangulates, so its rules hold
 * for them too. Nothing is kept between calls, and the order of calls is the order in which shapes
 * are painted.
 */
#include "engine/ui/UiMeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void UiMeshBuilder::AddQuad(const Rect& r, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color,
                            const UiTextureRef& texture) {
    const glm::vec2 p[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    // v grows downward in the texture: the quad's top edge samples uvMin.y, its bottom edge uvMax.y.
    const glm::vec2 uv[4] = {{uvMin.x, uvMax.y}, {uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}};
    AddPolygon(p, uv, 4, color, texture);
}

void UiMeshBuilder::AddQuadSnapped(const Rect& r, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color,
                                   const UiTextureRef& texture) {
    // The shift is measured in screen pixels, then taken back to local units with the inverse 2x2
    // matrix. At scale 2, a corner at (10.3, 20.6) needs (-0.3, 0.4) pixels, so r moves by (-0.15,
    // 0.2).
    const glm::vec4 corner = matrix_ * glm::vec4(r.x, r.yMax(), 0.0f, 1.0f);
    const glm::vec2 screenDelta = glm::vec2(std::round(corner.x), std::round(corner.y)) - glm::vec2(corner);
    // Back to local units through the linear part of the matrix (pure scale+rotation in UI).
    const float a = matrix_[0][0], b = matrix_[1][0], c = matrix_[0][1], d = matrix_[1][1];
    const float det = a * d - b * c;
    Rect moved = r;
    // A matrix squashed to zero area has no inverse; the quad then stays where it was.
    if (std::abs(det) > 1e-12f) {
        moved.x += (d * screenDelta.x - b * screenDelta.y) / det;
        moved.y += (a * screenDelta.y - c * screenDelta.x) / det;
    }
    AddQuad(moved, uvMin, uvMax, color, texture);
}

void UiMeshBuilder::AddPolygon(const glm::vec2* local, const glm::vec2* uv, int count, glm::vec4 color,
                               const UiTextureRef& texture) {
    if (count < 3) return;
    const glm::vec4 c = color * multiplier_;
    if (c.a <= 0.0f) return;  // invisible: nothing to draw
    UiVertex v[16];
    // A fan of 16 points gives 14 triangles, which is what tris holds; points beyond the 16th are
    // dropped.
    count = std::min(count, 16);
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < count; ++i) {
        const glm::vec4 s = matrix_ * glm::vec4(local[i], 0.0f, 1.0f);
        v[i] = {{s.x, s.y}, uv[i], c};
        lo = glm::min(lo, v[i].position);
        hi = glm::max(hi, v[i].position);
    }
    // Tests only the bounding box, so a rotated shape may pass and still lie outside the clip.
    if (clip_.enabled && !clip_.rect.Overlaps(Rect::MinMax(lo, hi))) return;
    UiVertex tris[3 * 14];
    int n = 0;
    // Four points give (0,1,2) and (0,2,3), six vertices.
    for (int i = 1; i + 1 < count; ++i) {
        tris[n++] = v[0];
        tris[n++] = v[i];
        tris[n++] = v[i + 1];
    }
    list_.AddTriangles(texture, clip_, tris, static_cast<std::size_t>(n));
}

}  // namespace engine::ui
