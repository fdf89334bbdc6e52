#pragma once
// Renderer: the forward 3D pass, as the world's render system.
//
// Each frame (World step 5) it draws every enabled camera that is not on demand — cameras with
// a target texture first, then by depth — with one directional light and its shadow map (see
// ShadowMap: fitted to the main camera's view, drawn once a frame and shared by every camera),
// up to kMaxLightsPerDraw local lights per draw (PointLight), hemisphere ambient light, linear
// fog and a sky with sun, clouds and stars (RenderSettings). Opaque draws go near to far (hidden pixels are then never
// shaded, which is what counts on software GL), the sky fills what they left open, and blended
// draws come last, far to near. It leaves the default
// framebuffer bound with the full-window viewport, so an overlay system (the UI) added after it
// draws on top. It does not swap buffers: the frame loop does, after every system has drawn.
//
// Add it to the world after the physics system: its FixedStep records the poses that
// PoseInterpolator blends between.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/render/Shader.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/ShadowQuality.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class RenderTexture;
class Transform;
class Window;

class RenderSettings;

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int culled = 0;
    std::size_t triangles = 0;
    int shadowCasters = 0;   // meshes drawn into the shadow map
    int litDraws = 0;        // draws shaded with at least one local light
};

class Renderer final : public EngineSystem {
public:
    // Needs `window` open (its context current). Check ok() afterwards.
    Renderer(Window& window, World& world);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    // The renderer of the running game (the most recently created), or nullptr.
    static Renderer* Current();

    void FixedStep(float dt) override;
    void Render(float alpha) override;
    // Draws one camera now into its target. False when it cannot draw (no shaders, the target
    // texture refused, an empty viewport).
    bool RenderCamera(Camera& camera);

    // Counts of the last Render (and of on-demand draws made after it).
    const RenderStats& stats() const { return stats_; }

    // The 3D view of the screen is drawn at this fraction of the window's pixels (0.25..1) and
    // scaled up to the window, with the UI drawn over it at full resolution: on a software
    // renderer, where every fragment costs, 0.5 shades a quarter of the pixels. Cameras with a
    // target texture are not affected. 1 (the default) draws straight into the window.
    void SetRenderScale(float scale);
    float renderScale() const { return renderScale_; }
    // The scale a player's window starts with: 0.5 on a software renderer, else 1.
    static float DefaultRenderScale(const Window& window);

    // The sun's cast shadows (a player's graphics setting); Off by default.
    void SetShadowQuality(ShadowQuality quality) { shadowQuality_ = quality; }
    ShadowQuality shadowQuality() const { return shadowQuality_; }

    static constexpr int kMaxLightsPerDraw = 4;
    // Local lights considered in one view: the nearest to the camera, and no further than
    // kLightDistance metres (they fade out over its last quarter, so none pops).
    static constexpr int kMaxViewLights = 16;
    static constexpr float kLightDistance = 45.0f;

private:
    struct DrawItem {
        Material* material;
        Mesh* mesh;
        glm::mat4 model;
        float distance;
        std::uint8_t lightCount = 0;
        std::array<std::uint8_t, kMaxLightsPerDraw> lights{};  // indices into viewLights_
    };
    // One local light as the shader takes it.
    struct ViewLight {
        glm::vec4 positionRange;
        glm::vec4 colorCone;
        glm::vec4 directionCone;
        float distance;
        float sinHalfAngle = 0.0f;  // of a cone's outer edge (unused for a point light)
    };
    // What the sun and sky look like for a camera of this world.
    struct Environment {
        const RenderSettings* settings;
        glm::vec3 sunDirection, sunColor;
    };
    Environment CurrentEnvironment() const;
    void CameraPose(const Camera& camera, glm::vec3& eye, glm::mat4& viewProjection) const;
    void PrepareFrame(float alpha);
    // Draws the shadow map for `camera`'s view; false when the sun casts no shadow now.
    bool RenderShadowMap(const Camera& camera);
    void GatherLights(const std::array<glm::vec4, 6>& planes, const glm::vec3& eye, bool lampsLit);
    // Up to kMaxLightsPerDraw view lights whose light can reach the mesh with this world-space
    // box (a cone is tested against the box's enclosing sphere).
    void AssignLights(DrawItem& item, const glm::vec3& centre, const glm::vec3& halfExtent) const;
    glm::mat4 RenderMatrix(const Transform& t) const;
    const glm::mat4* CorrectionFor(const Transform& t) const;
    void DrawItems(const std::vector<DrawItem>& items);

    bool BindScreenTarget(glm::ivec2& size);
    void PresentScaledScreen();

    Window& window_;
    World& world_;
    bool ok_ = false;
    float renderScale_ = 1.0f;
    std::unique_ptr<RenderTexture> scaledScreen_;  // the 3D view when renderScale_ < 1
    bool scaledScreenDrawn_ = false;
    bool inRender_ = false;
    std::string error_;
    // The standard surface shader in four variants: index bit 0 samples the sun's shadow map,
    // bit 1 runs the local-light loop.
    struct StandardProgram {
        Shader shader;
        struct {
            int model, normalMatrix, viewProjection, baseColor, emission, smoothness, mainTexture,
                textureScaleOffset;
            int lightDirection, lightColor, ambientSky, ambientGround, cameraPosition, fogColor, fogParams;
            int lightCount, lightPositionRange, lightColorCone, lightDirectionCone;
            int shadowMatrix, shadowNormalOffset, shadowMap, shadowParams;
        } u{};
    };
    static constexpr int kShadowVariant = 1, kLightsVariant = 2;
    bool BuildStandard(int variant);
    void SetShadowUniforms(StandardProgram& p);
    std::array<StandardProgram, 4> standard_;
    StandardProgram* program_ = nullptr;  // the one in use while drawing
    Shader sky_;
    Shader starrySky_;
    Shader shadow_;
    ShadowMap shadowMap_;
    ShadowQuality shadowQuality_ = ShadowQuality::Off;
    // The shadow map as last drawn: for which frame, its matrix (world to map) and settings.
    std::uint64_t shadowFrame_ = ~0ull;
    bool shadowValid_ = false;
    glm::mat4 shadowMatrix_{1.0f};
    float shadowTexel_ = 0.0f;  // metres per texel
    ShadowSettings shadowSettings_;
    std::vector<DrawItem> casters_;
    std::vector<ViewLight> viewLights_;
    unsigned emptyVao_ = 0;
    float alpha_ = 1.0f;
    std::uint64_t preparedFrame_ = ~0ull;
    std::unordered_map<const Transform*, glm::mat4> corrections_;
    std::vector<Camera*> cameras_;
    std::vector<DrawItem> opaque_;
    std::vector<DrawItem> blended_;
    RenderStats stats_;
    Renderer* previous_ = nullptr;
    bool reportedGlError_ = false;
    bool lampsLit_ = false;  // of the camera being drawn
    bool shadowsOn_ = false;
    float shadowStrength_ = 0.0f;

    // Uniform locations of the sky shaders (both variants have the same layout).
    struct SkyUniforms {
        int inverseViewProjection, eyePosition, top, horizon, ground, sunDirection, sunColor, params, cloudColor;
    };
    SkyUniforms s_{}, starryS_{};
    void DrawSky(Shader& sky, const SkyUniforms& u, const RenderSettings& env, const glm::mat4& viewProjection,
                 const glm::vec3& eye, const glm::vec3& sunDirection, const glm::vec3& sunColor);
    struct {
        int model, lightViewProjection;
    } sh_{};
};

}  // namespace engine
