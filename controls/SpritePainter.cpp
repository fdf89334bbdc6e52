/*
 * Software painter that evaluates a distance function at every pixel centre and turns the result
 * into coverage. Draw blends colour by that coverage into a premultiplied float buffer, Erase
 * scales the buffer down by it, and Rgba converts the buffer to straight 8-bit colour at the end.
 * The static functions supply distances for callers to wrap in a Shape. Order matters, since each
 * call works on what earlier calls left.
 */
#include "controls/SpritePainter.h"

#include <algorithm>
#include <cmath>

// Sizes below 1 become 1, so the buffer is never empty. The buffer size reads the clamped members,
// which relies on width_ and height_ being declared before pixels_.
SpritePainter::SpritePainter(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), glm::vec4(0.0f)) {}

namespace {
// Maps distance to a one-pixel ramp centred on the edge: -0.5 gives 1, 0 gives 0.5 and 0.5 gives
// 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }
}  // namespace

void SpritePainter::Draw(const Shape& shape, const Paint& paint) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float cover = Coverage(shape(p));
            if (cover <= 0.0f) continue;
            const glm::vec4 c = paint(p);
            const float a = std::clamp(c.a, 0.0f, 1.0f) * cover;
            glm::vec4& dst = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                     static_cast<std::size_t>(x)];
            // Source-over with premultiplied colour: opaque white at coverage 0.5 over an empty
            // pixel stores 0.5 in all four channels, which Rgba turns back into white with alpha
            // 128.
            dst = glm::vec4(glm::vec3(c) * a, a) + dst * (1.0f - a);
        }
}

void SpritePainter::Draw(const Shape& shape, glm::vec4 color) {
    Draw(shape, [color](glm::vec2) { return color; });
}

void SpritePainter::Erase(const Shape& shape) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float cover = Coverage(shape(p));
            if (cover <= 0.0f) continue;
            // Scaling all four channels together keeps the colour-to-alpha ratio, so a partly
            // erased edge keeps its hue.
            pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] *=
                1.0f - cover;
        }
}

void SpritePainter::FlipHorizontally() {
    for (int y = 0; y < height_; ++y) {
        auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        std::reverse(row, row + width_);
    }
}

std::vector<std::uint8_t> SpritePainter::Rgba() const {
    std::vector<std::uint8_t> out(pixels_.size() * 4);
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const glm::vec4 p = pixels_[i];
        // Undoes the premultiplication; nearly transparent pixels become black, which avoids
        // dividing by an alpha of zero.
        const glm::vec3 straight = p.a > 1e-6f ? glm::vec3(p) / p.a : glm::vec3(0.0f);
        const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        out[i * 4 + 0] = byte(straight.r);
        out[i * 4 + 1] = byte(straight.g);
        out[i * 4 + 2] = byte(straight.b);
        out[i * 4 + 3] = byte(p.a);
    }
    return out;
}

float SpritePainter::Circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float SpritePainter::Ring(glm::vec2 p, glm::vec2 centre, float inner, float outer) {
    const float d = glm::length(p - centre);
    // Negative only between the two radii: with inner 4 and outer 6, d = 5 gives -1 and d = 3
    // gives 1.
    return std::max(d - outer, inner - d);
}

float SpritePainter::Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
    // The box is shrunk by the radius and the distance is then grown back by it, which rounds the
    // corners. For half (10, 5) and radius 2, the centre gives q = (-8, -3) and a result of -5.
    // The radius should not exceed the smaller half size.
    const glm::vec2 q = glm::abs(p - centre) - (half - glm::vec2(radius));
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SpritePainter::Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float len2 = glm::dot(ba, ba);
    // h is the position of the nearest point along a-b, held to the ends; a zero-length segment
    // uses a and so acts as a circle.
    const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h) - radius;
}

float SpritePainter::Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c, float radius) {
    // Exact distance to a triangle (signed: negative inside).
    const glm::vec2 e0 = b - a, e1 = c - b, e2 = a - c;
    const glm::vec2 v0 = p - a, v1 = p - b, v2 = p - c;
    const auto proj = [](glm::vec2 v, glm::vec2 e) {
        // Vector from the nearest point of the edge to p. The corners must be distinct, because
        // the squared edge length is the divisor.
        return v - e * std::clamp(glm::dot(v, e) / glm::dot(e, e), 0.0f, 1.0f);
    };
    const glm::vec2 pq0 = proj(v0, e0), pq1 = proj(v1, e1), pq2 = proj(v2, e2);
    // Corrects for winding, so the corners may be given in either order.
    const float s = (e0.x * e2.y - e0.y * e2.x) > 0.0f ? 1.0f : -1.0f;
    const glm::vec2 d0(glm::dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x));
    const glm::vec2 d1(glm::dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x));
    const glm::vec2 d2(glm::dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x));
    // The component-wise minimum pairs the smallest squared distance with the smallest side value,
    // which is positive only when p is inside all three edges.
    const glm::vec2 d = glm::min(glm::min(d0, d1), d2);
    return -std::sqrt(d.x) * (d.y > 0.0f ? 1.0f : -1.0f) - radius;
}

glm::vec4 SpritePainter::Mix(glm::vec4 a, glm::vec4 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
