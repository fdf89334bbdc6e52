#pragma once
// ShadowMap: the sun's depth map for cast shadows, fitted to the view.
//
// One map covers the first `distance` metres of the main camera's view. The slice of the view
// volume is wrapped in a sphere, so the map's extent does not change as the camera turns, and
// its centre moves in whole texels, so the shadow edges of still objects do not crawl while the
// car drives (a box fitted tightly to the slice would be sharper but shimmers on every turn).
// Cascades were left out: a second map doubles the caster pass, and on a software GPU the one
// map fitted to where the driver looks holds up.

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // The sun's view-projection (OpenGL clip space) for a map of `mapSize` texels covering the
    // view from its near plane to `distance` metres: `inverseViewProjection` is the camera's,
    // `eye` and `forward` its position and view direction, `sunDirection` the way light travels
    // (unit). Casters up to `casterReach` metres towards the sun beyond the slice are kept.
    static glm::mat4 FitToView(const glm::mat4& inverseViewProjection, const glm::vec3& eye, const glm::vec3& forward,
                               float distance, const glm::vec3& sunDirection, int mapSize, float casterReach = 60.0f);
    // Clip space to map coordinates (0..1 in x, y and depth).
    static glm::mat4 ClipToMap();

    // Makes the map (created or resized first) the depth target with its viewport set. False
    // when the driver refuses it (logged once).
    bool BindAsTarget(int mapSize);
    // Binds the depth texture, set up for comparisons, to texture unit `unit`.
    void BindTexture(int unit) const;
    int size() const { return size_; }

private:
    void Release();
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
    int size_ = 0;
    std::uint32_t epoch_ = 0;
    std::uint32_t failedEpoch_ = 0;
    bool reported_ = false;
};

}  // namespace engine
