/*
 * Turns a sprite, or a plain colour, into mesh geometry over the object's rect. Populate looks the
 * sprite up through a cache, narrows the rect if the aspect must be kept, then adds one quad or
 * hands over to Sliced or Filled. Layout y runs up while texture v runs down from the top row, so
 * code that cuts the sprite vertically has to flip one against the other.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine::ui {
namespace {
constexpr float kTau = 6.28318530717958647692f;

// Point on the border of the square [-1,1]^2 in direction `angle`.
glm::vec2 SquarePoint(float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    // Dividing by the larger component pushes the unit vector out to the square's edge: 45 degrees
    // gives the corner (1, 1), 30 degrees about (1, 0.58).
    return d / std::max(std::abs(d.x), std::abs(d.y));
}
}  // namespace

std::shared_ptr<const Sprite> Image::activeSprite() const {
    if (sprite.empty()) return nullptr;
    const std::uint64_t generation = SpriteRegistry::generation();
    // The cache is refreshed when the id changes or the registry's generation moves on. A failed
    // lookup leaves it null, so a missing sprite is looked up again on each call and can appear
    // later.
    if (!cached_ || cached_->id != sprite || cachedGeneration_ != generation) {
        cached_ = SpriteRegistry::Find(sprite);
        cachedGeneration_ = generation;
    }
    return cached_;
}

void Image::SetNativeSize() {
    auto s = activeSprite();
    if (!s) return;
    // 100 layout units stand for one sprite unit: a sprite 200 pixels wide at 50 pixels per unit
    // becomes 400 units wide.
    const float unitsPerPixel = 100.0f / s->pixelsPerUnit;
    RectTransform& rt = rectTransform();
    // Both anchors are put at the minimum one, so no stretch between them adds to the size set
    // next.
    rt.SetAnchors(rt.anchorMin(), rt.anchorMin());
    rt.SetSizeDelta(glm::vec2(static_cast<float>(s->width), static_cast<float>(s->height)) * unitsPerPixel);
}

void Image::Populate(UiMeshBuilder& mesh) {
    // This shared pointer keeps the sprite alive while tex refers to it by raw pointer.
    const auto s = activeSprite();
    const UiTextureRef tex{s.get(), nullptr};
    Rect r = rectTransform().rect();
    // A sliced image whose sprite is missing or has no border falls through to the single
    // stretched quad at the end.
    if (type == ImageType::Sliced && s && s->border != glm::vec4(0.0f)) {
        Sliced(mesh, r, *s, color);
        return;
    }
    // The height checks prevent division by zero in the two aspect ratios.
    if (preserveAspect && s && s->height > 0 && r.height > 0 && type != ImageType::Sliced) {
        const float spriteAspect = static_cast<float>(s->width) / static_cast<float>(s->height);
        const float rectAspect = r.width / r.height;
        const glm::vec2 pivot = rectTransform().pivot();
        // The axis with room to spare shrinks, and the pivot decides where the gap goes. A 200x100
        // sprite in a 100x100 rect with pivot 0.5 gets height 50 and moves up by 25.
        if (spriteAspect > rectAspect) {
            const float h = r.width / spriteAspect;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            const float w = r.height * spriteAspect;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }
    if (type == ImageType::Filled) {
        Filled(mesh, r, color, tex);
        return;
    }
    mesh.AddQuad(r, {0, 0}, {1, 1}, color, tex);
}

void Image::Sliced(UiMeshBuilder& mesh, const Rect& r, const Sprite& s, glm::vec4 c) {
    const UiTextureRef tex{&s, nullptr};
    const float unitsPerPixel = 100.0f / s.pixelsPerUnit / std::max(0.01f, pixelsPerUnitMultiplier);
    glm::vec4 b = s.border * unitsPerPixel;  // left, bottom, right, top in layout units
    // A rect smaller than its borders shrinks them in proportion.
    if (b.x + b.z > r.width && b.x + b.z > 0) {
        // With borders of 20 and 20 in a rect 30 wide, k is 0.75 and each becomes 15. The middle
        // column is then empty and is skipped below. Texture coordinates still use the full
        // border, so corners are squeezed, not cropped.
        const float k = r.width / (b.x + b.z);
        b.x *= k;
        b.z *= k;
    }
    if (b.y + b.w > r.height && b.y + b.w > 0) {
        const float k = r.height / (b.y + b.w);
        b.y *= k;
        b.w *= k;
    }
    const float xs[4] = {r.x, r.x + b.x, r.xMax() - b.z, r.xMax()};
    const float ys[4] = {r.y, r.y + b.y, r.yMax() - b.w, r.yMax()};
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    const float us[4] = {0, s.border.x / w, 1 - s.border.z / w, 1};
    const float vTop[4] = {0, s.border.w / h, 1 - s.border.y / h, 1};  // texture rows from the top
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            const Rect q{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (q.width <= 0 || q.height <= 0) continue;
            // Row j counts from the bottom but vTop from the top, hence the reversed indices: j =
            // 0 takes vTop[2] to vTop[3], the sprite's bottom border.
            mesh.AddQuad(q, {us[i], vTop[2 - j]}, {us[i + 1], vTop[3 - j]}, c, tex);
        }
}

// Cuts the texture together with the rect, so the sprite is revealed rather than squashed: a
// vertical fill of 0.25 from the bottom shows v from 0.75 to 1.
void Image::Filled(UiMeshBuilder& mesh, const Rect& r, glm::vec4 c, const UiTextureRef& tex) {
    const float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0) return;
    if (fillMethod == FillMethod::Horizontal) {
        if (fillOrigin == 1)
            mesh.AddQuad({r.xMax() - r.width * f, r.y, r.width * f, r.height}, {1 - f, 0}, {1, 1}, c, tex);
        else
            mesh.AddQuad({r.x, r.y, r.width * f, r.height}, {0, 0}, {f, 1}, c, tex);
        return;
    }
    if (fillMethod == FillMethod::Vertical) {
        if (fillOrigin == 1)
            mesh.AddQuad({r.x, r.yMax() - r.height * f, r.width, r.height * f}, {0, 0}, {1, f}, c, tex);
        else
            mesh.AddQuad({r.x, r.y, r.width, r.height * f}, {0, 1 - f}, {1, 1}, c, tex);
        return;
    }
    // A full turn would begin and end at the same border point, so it is drawn as a plain quad.
    if (f >= 1) {
        mesh.AddQuad(r, {0, 0}, {1, 1}, c, tex);
        return;
    }
    // Radial: a pie slice of the rect, measured in the rect's normalised square.
    static const float kStart[4] = {-kTau / 4, 0, kTau / 4, kTau / 2};  // bottom, right, top, left
    const float start = kStart[std::clamp(fillOrigin, 0, 3)];
    const float dir = fillClockwise ? -1.0f : 1.0f;
    const float sweep = f * kTau;
    // Angles travelled from the start: 0, up to four corners, and the sweep itself make six. The
    // centre brings the polygon to seven points.
    float params[6];
    int n = 0;
    params[n++] = 0;
    for (int k = 0; k < 4; ++k) {  // the square's corners inside the sweep
        const float corner = kTau / 8 + k * kTau / 4;
        float s = std::fmod((corner - start) * dir, kTau);
        // fmod keeps the sign of its dividend, so negative results are moved into the range from 0
        // to a full turn.
        if (s < 0) s += kTau;
        // Corners at the very start or end are left out, as those points are added anyway. From
        // the bottom, clockwise at 0.25, the corner distances are 225, 135, 45 and 315 degrees;
        // with a sweep of 90 only 45 stays, giving centre, bottom middle, bottom left corner and
        // left middle.
        if (s > 0 && s < sweep) params[n++] = s;
    }
    // At most four values: a plain insertion sort (GCC 12 at -O3 misreads std::sort's bounds here).
    for (int i = 2; i < n; ++i)
        for (int j = i; j > 1 && params[j - 1] > params[j]; --j) std::swap(params[j - 1], params[j]);
    params[n++] = sweep;
    glm::vec2 pts[7], uvs[7];
    auto put = [&](int i, glm::vec2 q) {
        const glm::vec2 t = (q + 1.0f) * 0.5f;
        pts[i] = {r.x + t.x * r.width, r.y + t.y * r.height};
        uvs[i] = {t.x, 1 - t.y};
    };
    put(0, {0, 0});
    for (int i = 0; i < n; ++i) put(i + 1, SquarePoint(start + dir * params[i]));
    mesh.AddPolygon(pts, uvs, n + 1, c, tex);
}

void Image::Describe(Fields<Image>& f) {
    f.Inherit<Graphic>();
    f("sprite", &Image::sprite);
    f("imageType", &Image::type);  // "type" names the component in content
    f("fillMethod", &Image::fillMethod);
    f("fillOrigin", &Image::fillOrigin);
    f("fillClockwise", &Image::fillClockwise);
    f("fillAmount", &Image::fillAmount);
    f("preserveAspect", &Image::preserveAspect);
    f("fillCenter", &Image::fillCenter);
    f("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
}

ZEN_COMPONENT(Image);

}  // namespace engine::ui
