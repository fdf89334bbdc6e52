/*
 * Rasterises signed distance shapes into a float image and exports it as sprite bytes. Drawing and
 * erasing evaluate the shape at each pixel centre and turn the distance into coverage, which
 * weights a change to the shared premultiplied buffer. Each call works on what earlier calls left
 * there, so their order decides the picture. Export divides the alpha out into a separate byte
 * array, so painting can go on afterwards. The static distance functions hold no state and can be
 * combined inside a shape callback.
 */
#include "engine/ui/SdfPainter.h"

#include "engine/ui/SpriteRegistry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::ui {

namespace {
constexpr float kPi = 3.14159265358979f;

glm::vec2 PixelCentre(int x, int y) {
    return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
}
}  // namespace

// Sizes below 1 are raised to 1, so the buffer is never empty. Its length uses the clamped
// members, which must stay declared before pixels_.
SdfPainter::SdfPainter(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), glm::vec4(0.0f)) {}

SdfPainter::SdfPainter(int width, int height, const std::vector<std::uint8_t>& rgba)
    : SdfPainter(width, height) {
    // The delegated constructor has already made a transparent picture, so returning early leaves
    // a usable one. A zero or negative size also fails this test.
    if (width != width_ || height != height_ || rgba.size() != pixels_.size() * 4) {
        Log::Warning("SdfPainter: a {} x {} picture needs {} bytes, got {}; starting transparent", width,
                     height, pixels_.size() * 4, rgba.size());
        return;
    }
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const glm::vec4 straight(rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2], rgba[i * 4 + 3]);
        const glm::vec4 c = straight / 255.0f;
        // Colour is stored multiplied by alpha: a red byte of 255 with alpha 51 becomes 0.2 in
        // both channels.
        pixels_[i] = glm::vec4(glm::vec3(c) * c.a, c.a);
    }
}

glm::vec4& SdfPainter::At(int x, int y) {
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

float SdfPainter::Coverage(float distance) {
    // The ramp is one pixel wide and centred on the edge: a distance of -0.5 gives 1, 0 gives 0.5
    // and 0.5 gives 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

void SdfPainter::Draw(const Shape& shape, const Paint& paint) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const glm::vec2 p = PixelCentre(x, y);
            const float cover = Coverage(shape(p));
            if (cover <= 0.0f) continue;
            const glm::vec4 c = paint(p);
            const float a = std::clamp(c.a, 0.0f, 1.0f) * cover;
            glm::vec4& dst = At(x, y);
            // Source-over blending on premultiplied values. Opaque red at half coverage over
            // opaque blue has a = 0.5 and gives (0.5, 0, 0.5, 1).
            dst = glm::vec4(glm::vec3(c) * a, a) + dst * (1.0f - a);
        }
}

void SdfPainter::Draw(const Shape& shape, glm::vec4 color) {
    Draw(shape, [color](glm::vec2) { return color; });
}

void SdfPainter::Erase(const Shape& shape) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const float cover = Coverage(shape(PixelCentre(x, y)));
            if (cover > 0.0f) At(x, y) *= 1.0f - cover;
        }
}

void SdfPainter::FlipHorizontally() {
    for (int y = 0; y < height_; ++y) {
        auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        std::reverse(row, row + width_);
    }
}

std::vector<std::uint8_t> SdfPainter::Rgba() const {
    std::vector<std::uint8_t> out(pixels_.size() * 4);
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const glm::vec4 p = pixels_[i];
        // Dividing by a near-zero alpha would blow up, so such pixels leave here black and get
        // their colour from BleedIntoTransparent if anything is painted.
        const glm::vec3 straight = p.a > 1e-6f ? glm::vec3(p) / p.a : glm::vec3(0.0f);
        out[i * 4 + 0] = byte(straight.r);
        out[i * 4 + 1] = byte(straight.g);
        out[i * 4 + 2] = byte(straight.b);
        out[i * 4 + 3] = byte(p.a);
    }
    BleedIntoTransparent(out);
    return out;
}

// Changes colour bytes only, never alpha. A pixel counts as painted when its alpha byte is above
// 0, so a faint one that rounded down to 0 is filled too.
void SdfPainter::BleedIntoTransparent(std::vector<std::uint8_t>& rgba) const {
    // The UI samples textures with straight alpha and linear filtering: an invisible pixel's colour
    // still leaks into a scaled edge. Fully transparent pixels take the colour of their painted
    // neighbours (a few rings out), and the rest the picture's mean colour, so edges never fringe.
    const int w = width_, h = height_;
    std::vector<char> known(static_cast<std::size_t>(w) * h);
    glm::dvec3 sum(0.0);
    std::size_t painted = 0;
    for (std::size_t i = 0; i < known.size(); ++i)
        if (rgba[i * 4 + 3] > 0) {
            known[i] = 1;
            sum += glm::dvec3(rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2]);
            ++painted;
        }
    if (painted == 0) return;
    constexpr int kRings = 4;
    std::vector<std::size_t> filled;
    for (int ring = 0; ring < kRings; ++ring) {
        filled.clear();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * w + x;
                if (known[i]) continue;
                glm::ivec3 c(0);
                int n = 0;
                const int nx[4] = {x - 1, x + 1, x, x};
                const int ny[4] = {y, y, y - 1, y + 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h) continue;
                    const std::size_t j = static_cast<std::size_t>(ny[k]) * w + nx[k];
                    if (!known[j]) continue;
                    c += glm::ivec3(rgba[j * 4], rgba[j * 4 + 1], rgba[j * 4 + 2]);
                    ++n;
                }
                if (n == 0) continue;
                for (int ch = 0; ch < 3; ++ch) rgba[i * 4 + ch] = static_cast<std::uint8_t>(c[ch] / n);
                filled.push_back(i);
            }
        // Marked only after the whole ring is scanned; marking during the scan would let a colour
        // run along a row or column in one pass.
        for (std::size_t i : filled) known[i] = 1;
    }
    const glm::dvec3 mean = sum / static_cast<double>(painted);
    for (std::size_t i = 0; i < known.size(); ++i)
        if (!known[i])
            for (int ch = 0; ch < 3; ++ch) rgba[i * 4 + ch] = static_cast<std::uint8_t>(std::lround(mean[ch]));
}

float SdfPainter::Circle(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

float SdfPainter::Ring(glm::vec2 p, glm::vec2 centre, float inner, float outer) {
    const float d = glm::length(p - centre);
    return std::max(d - outer, inner - d);
}

float SdfPainter::Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius, float degrees) {
    glm::vec2 local = p - centre;
    // Turns the point the opposite way instead of the box, so the box can be treated as
    // axis-aligned below.
    if (degrees != 0.0f) {
        const float a = degrees * kPi / 180.0f;
        const float c = std::cos(a), s = std::sin(a);
        local = {local.x * c + local.y * s, -local.x * s + local.y * c};
    }
    // The radius is taken off the half size here and given back at the end. With half (10, 6) and
    // radius 2, a point 10 to the right has q = (2, -4) and distance 2 + 0 - 2 = 0; the centre has
    // q = (-8, -4) and distance -6.
    const glm::vec2 q = glm::abs(local) - (half - glm::vec2(radius));
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SdfPainter::SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float len2 = glm::dot(ba, ba);
    // Clamping keeps the nearest point between a and b; a zero-length segment uses a, which avoids
    // dividing by zero.
    const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h);
}

float SdfPainter::Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    return SegmentDistance(p, a, b) - radius;
}

float SdfPainter::Polygon(glm::vec2 p, std::span<const glm::vec2> v) {
    if (v.empty()) return 1e9f;
    float d = glm::length(p - v[0]);
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        d = std::min(d, SegmentDistance(p, v[j], v[i]));
        // Crossing test of a ray from p towards +x against edge j-i.
        const glm::vec2 e = v[j] - v[i], w = p - v[i];
        // Only one comparison includes equality, so a ray through a corner where the outline
        // carries on up or down counts one crossing, and horizontal edges count none.
        const bool below = p.y >= v[i].y, above = p.y<v[j].y, left = e.x * w.y> e.y * w.x;
        if ((below && above && left) || (!below && !above && !left)) inside = !inside;
    }
    return inside ? -d : d;
}

float SdfPainter::Polygon(glm::vec2 p, std::initializer_list<glm::vec2> corners) {
    return Polygon(p, std::span<const glm::vec2>(corners.begin(), corners.size()));
}

// Needs at least one distance, because std::min has no result for an empty list.
float SdfPainter::Union(std::initializer_list<float> distances) {
    return std::min(distances);
}

float SdfPainter::Subtract(float a, float b) {
    return std::max(a, -b);
}

glm::vec4 SdfPainter::Mix(glm::vec4 a, glm::vec4 b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

void SdfPainter::RegisterAs(const std::string& id) const { SpriteRegistry::Register(id, width(), height(), Rgba()); }

}  // namespace engine::ui
