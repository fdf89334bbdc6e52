/*
 * Turns a camera's authored fields into matrices, picking rays and a render target, and keeps the
 * set of enabled cameras that main() searches. World points pass through viewMatrix() and
 * projectionMatrix() to viewport fractions and then pixels; the ray methods run the same matrices
 * backwards. Aspect and pixel size come from the last NoteRendered() call, so a projection made
 * before the first draw assumes 1280x720.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
ComponentSet<Camera>& Enabled() {
    static ComponentSet<Camera> set;
    return set;
}
}  // namespace

ZEN_COMPONENT(Camera);

void Camera::Describe(Fields<Camera>& f) {
    f("fieldOfView", &Camera::fieldOfView);
    f("nearClipPlane", &Camera::nearClipPlane);
    f("farClipPlane", &Camera::farClipPlane);
    f("orthographic", &Camera::orthographic);
    f("orthographicSize", &Camera::orthographicSize);
    f("rect", &Camera::rect);
    f("clearFlags", &Camera::clearFlags);
    f("backgroundColor", &Camera::backgroundColor);
    f("depth", &Camera::depth);
    f("cullingMask", &Camera::cullingMask);
    f("renderOnDemand", &Camera::renderOnDemand);
    f("targetTextureSize", &Camera::targetTextureSize);
}

const std::shared_ptr<RenderTexture>& Camera::targetTexture() const {
    // Both sides must be at least 1, so 256x0 makes no texture. After SetTargetTexture(nullptr),
    // an authored size makes a new one on the next call.
    if (!target_ && targetTextureSize.x >= 1.0f && targetTextureSize.y >= 1.0f)
        target_ = std::make_shared<RenderTexture>(static_cast<int>(std::min(targetTextureSize.x, 4096.0f)),
                                                  static_cast<int>(std::min(targetTextureSize.y, 4096.0f)));
    return target_;
}

CameraClearFlags Camera::effectiveClearFlags() const {
    const int mode = static_cast<int>(clearFlags);
    if (mode >= 1 && mode <= 4) return clearFlags;
    if (!reportedClearFlags_)
        Log::Error(
            "Camera on '{}': clearFlags {} is not one of 1 (sky), 2 (colour), 3 (depth only), 4 (nothing); "
            "drawing the sky",
            gameObject().name(), mode);
    reportedClearFlags_ = true;
    return CameraClearFlags::Skybox;
}

void Camera::OnEnable() {
    Enabled().Add(this);
}
void Camera::OnDisable() {
    Enabled().Remove(this);
}

const ComponentSet<Camera>& Camera::enabledCameras() {
    return Enabled();
}

bool Camera::Render() {
    Renderer* r = Renderer::Current();
    return r && r->RenderCamera(*this);
}

void Camera::NoteRendered(const glm::ivec2& viewportPixels) {
    pixelSize_ = glm::max(viewportPixels, glm::ivec2(1));
    ++renderCount_;
}

Camera* Camera::main() {
    Camera* fallback = nullptr;
    for (Camera* c : Enabled().items()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->CompareTag("MainCamera")) return c;
        // The search goes on after this: a tagged camera further down the list still wins.
        if (!fallback && !c->targetTexture()) fallback = c;
    }
    return fallback;
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // The inverse of the camera's placement: move by -position, then undo the rotation (the
    // conjugate inverts a unit quaternion). An unrotated camera at z = -10 sees the world origin
    // at view z = 10.
    return glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(glm::mat4(1.0f), -t.position());
}

namespace {
float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}
}  // namespace

glm::mat4 Camera::projectionMatrix() const {
    // Finite() comes first because std::max, called this way, would let NaN through. The far plane
    // stays beyond the near one: near 5 with far 1 gives 5 and 5.01.
    const float n = std::max(Finite(nearClipPlane, 0.3f), 0.01f);
    const float f = std::max(Finite(farClipPlane, 1000.0f), n + 0.01f);
    const float a = aspect();
    if (orthographic) {
        const float h = std::max(Finite(orthographicSize, 5.0f), 0.001f);
        return glm::orthoLH_NO(-h * a, h * a, -h, h, n, f);
    }
    // Left-handed: the camera looks along +Z, which keeps +X on the right of the picture.
    return glm::perspectiveLH_NO(glm::radians(std::clamp(Finite(fieldOfView, 60.0f), 1.0f, 179.0f)), a, n, f);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    // Avoids dividing by zero for a point level with a perspective camera. Points behind it keep
    // their negative w and come out mirrored; the negative z tells them apart.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelSize_.x), v.y * static_cast<float>(pixelSize_.y), v.z};
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
    // Unprojects the same point on the near and far planes and joins the two, which serves
    // perspective and orthographic views alike. The ray therefore starts on the near plane.
    const glm::mat4 inv = glm::inverse(projectionMatrix() * viewMatrix());
    const glm::vec2 ndc = viewport * 2.0f - 1.0f;
    const glm::vec4 a = inv * glm::vec4(ndc, -1.0f, 1.0f);
    const glm::vec4 b = inv * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 p0 = glm::vec3(a) / a.w, p1 = glm::vec3(b) / b.w;
    return {p0, glm::normalize(p1 - p0)};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    return ViewportPointToRay(screen / glm::vec2(glm::max(pixelSize_, glm::ivec2(1))));
}

}  // namespace engine
