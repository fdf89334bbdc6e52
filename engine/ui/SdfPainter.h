#pragma once
// SdfPainter: paints pictures in code, for icons and control sprites that ship without image
// files. Shapes are signed distance functions (pixels; negative inside) sampled at pixel
// centres; a one-pixel ramp turns distance into coverage, so every edge is anti-aliased.
// Shapes are composited over what is already painted. Coordinates are pixels with y down (the
// row order of a sprite).
//
// Distance functions compose: the union of shapes is the minimum of their distances, a shape with
// another cut out of it is max(a, -b), and a shape grows by r when r is subtracted.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine::ui {

class SdfPainter {
public:
    using Shape = std::function<float(glm::vec2)>;
    using Paint = std::function<glm::vec4(glm::vec2)>;  // straight alpha

    // A transparent picture.
    SdfPainter(int width, int height);
    // Starts from an existing picture (RGBA8, straight alpha, top row first); a buffer that does
    // not match the size is logged and the picture starts transparent.
    SdfPainter(int width, int height, const std::vector<std::uint8_t>& rgba);

    int width() const { return width_; }
    int height() const { return height_; }

    void Draw(const Shape& shape, const Paint& paint);
    void Draw(const Shape& shape, glm::vec4 color);
    // Lowers the coverage of what is painted inside the shape (cuts holes).
    void Erase(const Shape& shape);
    // Mirrors the picture left to right.
    void FlipHorizontally();
    // RGBA8, straight alpha, top row first; fully transparent pixels are black.
    std::vector<std::uint8_t> Rgba() const;
    // Registers the picture with the SpriteRegistry under `id` (painted UI art is made this way).
    void RegisterAs(const std::string& id) const;

    // How much of a pixel a shape covers when its centre lies `distance` from the edge.
    static float Coverage(float distance);

    // ---- distance functions -------------------------------------------------------------
    static float Circle(glm::vec2 p, glm::vec2 centre, float radius);
    // The band between two radii.
    static float Ring(glm::vec2 p, glm::vec2 centre, float inner, float outer);
    // A box of half size `half`, corners rounded by `radius`, turned clockwise (on screen) by `degrees`.
    static float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius = 0.0f,
                     float degrees = 0.0f);
    // Unsigned distance to the segment a-b.
    static float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b);
    // A capsule: the segment a-b widened by `radius`.
    static float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius);
    // Any simple polygon, convex or not, corners in either order (the even-odd rule gives the sign).
    static float Polygon(glm::vec2 p, std::span<const glm::vec2> corners);
    static float Polygon(glm::vec2 p, std::initializer_list<glm::vec2> corners);

    // ---- combining shapes -----------------------------------------------------------------
    static float Union(std::initializer_list<float> distances);
    // `a` with `b` cut out of it.
    static float Subtract(float a, float b);

    // Colour helper: a to b by t (clamped to 0..1).
    static glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t);

private:
    void BleedIntoTransparent(std::vector<std::uint8_t>& rgba) const;
    glm::vec4& At(int x, int y);

    int width_;
    int height_;
    std::vector<glm::vec4> pixels_;  // premultiplied
};

}  // namespace engine::ui
