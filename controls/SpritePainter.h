#pragma once
// SpritePainter: paints the pictures of the on-screen controls in code. Shapes are signed
// distance functions (pixels; negative inside), so every edge is anti-aliased over one pixel,
// and they are composited over what is already painted. Coordinates are pixels with y down
// (the row order of a sprite).

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

class SpritePainter {
public:
    using Shape = std::function<float(glm::vec2)>;
    using Paint = std::function<glm::vec4(glm::vec2)>;  // straight alpha

    SpritePainter(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    void Draw(const Shape& shape, const Paint& paint);
    void Draw(const Shape& shape, glm::vec4 color);
    // Lowers the coverage of what is painted inside the shape (cuts holes).
    void Erase(const Shape& shape);
    // Mirrors the picture left to right.
    void FlipHorizontally();
    // RGBA8, straight alpha, top row first.
    std::vector<std::uint8_t> Rgba() const;

    // ---- distance functions -------------------------------------------------------------
    static float Circle(glm::vec2 p, glm::vec2 centre, float radius);
    static float Ring(glm::vec2 p, glm::vec2 centre, float inner, float outer);
    // A box of half size `half`, corners rounded by `radius`.
    static float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius);
    // A capsule: the segment a-b widened by `radius`.
    static float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius);
    // A triangle, corners rounded by `radius` (the shape grows by it).
    static float Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c, float radius = 0.0f);

    // Colour helpers.
    static glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t);

private:
    int width_;
    int height_;
    std::vector<glm::vec4> pixels_;  // premultiplied
};
