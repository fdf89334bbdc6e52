#pragma once
// Camera: a view of the scene, looking along its object's +Z with +X to the right of the
// picture and +Y up.
//
// An enabled camera draws every frame, in increasing `depth` (cameras with a target texture
// first). A camera with `renderOnDemand` set — or a disabled one — draws only when Render() is
// called: mirror views refresh their texture on their own schedule, not every frame.

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/render/ComponentSet.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees (clamped to 1..179)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;           // half the view height, metres
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport x, y, width, height as fractions (origin bottom-left)
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    glm::vec4 backgroundColor{0.53f, 0.76f, 0.95f, 1.0f};
    float depth = 0.0f;
    int cullingMask = -1;  // layers drawn (bit per layer)
    bool renderOnDemand = false;
    glm::vec2 targetTextureSize{0.0f, 0.0f};  // authored: pixels; > 0 gives the camera its own render texture

    static void Describe(Fields<Camera>& f);

    void OnEnable() override;
    void OnDisable() override;

    // Where it draws: a render texture, or the screen when null. A texture of
    // targetTextureSize is made on first use when none was set.
    const std::shared_ptr<RenderTexture>& targetTexture() const;
    void SetTargetTexture(std::shared_ptr<RenderTexture> t) { target_ = std::move(t); }
    // clearFlags as drawn: an out-of-range value (bad content) is reported once and drawn as sky.
    CameraClearFlags effectiveClearFlags() const;

    // Draws the camera once, now, into its target (the mirror-view call). False when there is
    // no renderer (headless runs) — nothing is drawn then, and nothing fails.
    bool Render();
    // How often this camera has drawn (tests, diagnostics).
    std::uint64_t renderCount() const { return renderCount_; }

    // The first enabled camera tagged "MainCamera", else the first enabled camera that draws
    // to the screen; nullptr when there is none.
    static Camera* main();
    static const ComponentSet<Camera>& enabledCameras();

    // Pixel size of what the camera last drew into (its viewport); 1280x720 before the first draw.
    int pixelWidth() const { return pixelSize_.x; }
    int pixelHeight() const { return pixelSize_.y; }
    float aspect() const {
        return static_cast<float>(pixelSize_.x) / static_cast<float>(pixelSize_.y > 0 ? pixelSize_.y : 1);
    }

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;  // OpenGL clip space for this camera's aspect

    // Screen points are pixels of the viewport from its bottom-left corner; z is the distance
    // in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    Ray ViewportPointToRay(const glm::vec2& viewport) const;

    // The renderer records each draw here.
    void NoteRendered(const glm::ivec2& viewportPixels);

private:
    mutable std::shared_ptr<RenderTexture> target_;
    mutable bool reportedClearFlags_ = false;
    glm::ivec2 pixelSize_{1280, 720};
    std::uint64_t renderCount_ = 0;
};

}  // namespace engine
