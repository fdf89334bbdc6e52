/*
 * Fits an orthographic sun projection around a slice of the camera's view and owns the depth
 * texture and framebuffer that the shadows are drawn into. BindAsTarget creates the GL objects on
 * first use and again when the size or context epoch changes; after the casters are drawn,
 * BindTexture offers the result for sampling. FitToView gives the matrix for drawing, and
 * ClipToMap, applied after it, turns clip coordinates into map coordinates.
 */
#include "engine/render/ShadowMap.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/GpuContext.h"

namespace engine {

ShadowMap::~ShadowMap() {
    Release();
}

void ShadowMap::Release() {
    // Ids from an earlier epoch are dropped without GL calls, since they do not belong to the
    // present context.
    if (epoch_ && epoch_ == GpuContext::Epoch()) {
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (texture_) glDeleteTextures(1, &texture_);
    }
    framebuffer_ = texture_ = 0;
    size_ = 0;
    epoch_ = 0;
}

glm::mat4 ShadowMap::FitToView(const glm::mat4& inverseViewProjection, const glm::vec3& eye, const glm::vec3& forward,
                               float distance, const glm::vec3& sunDirection, int mapSize, float casterReach) {
    // The corners of the view slice: each near/far corner pair is a ray from the eye, cut where
    // it is `distance` deep along the view direction.
    std::array<glm::vec3, 8> corners;
    int n = 0;
    for (int y = -1; y <= 1; y += 2)
        for (int x = -1; x <= 1; x += 2) {
            // Clip depth runs from -1 at the near plane to 1 at the far plane, and the division by
            // w below undoes the perspective.
            glm::vec4 nearP = inverseViewProjection * glm::vec4(float(x), float(y), -1.0f, 1.0f);
            glm::vec4 farP = inverseViewProjection * glm::vec4(float(x), float(y), 1.0f, 1.0f);
            const glm::vec3 a = glm::vec3(nearP) / nearP.w;
            const glm::vec3 b = glm::vec3(farP) / farP.w;
            const glm::vec3 ray = b - eye;
            // `forward` must have unit length for this to be a depth in metres. The lower bound
            // prevents division by zero.
            const float depth = std::max(glm::dot(ray, forward), 1e-4f);
            corners[static_cast<std::size_t>(n++)] = a;
            // With a far corner 200 m deep and a distance of 50, the ray is scaled by 0.25. The
            // cap at 1 keeps the slice from passing the far plane.
            corners[static_cast<std::size_t>(n++)] = eye + ray * std::min(distance / depth, 1.0f);
        }
    glm::vec3 centre(0.0f);
    for (const glm::vec3& c : corners) centre += c;
    centre /= 8.0f;
    float radius = 0.0f;
    // A sphere around the corners has the same size whichever way the camera turns, unlike a tight
    // box.
    for (const glm::vec3& c : corners) radius = std::max(radius, glm::length(c - centre));
    radius = std::max(std::ceil(radius), 1.0f);  // whole metres: the extent stays put as the view turns

    const glm::vec3 dir = glm::normalize(sunDirection);
    // lookAt breaks down when the up vector is parallel to the view direction, so a nearly
    // vertical sun uses Z instead.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // A light view at the origin, so the snapping below works in fixed world-aligned steps.
    const glm::mat4 lightView = glm::lookAt(glm::vec3(0.0f), dir, up);
    glm::vec3 c = glm::vec3(lightView * glm::vec4(centre, 1.0f));
    // Moving the box only in whole texels keeps shadow edges from shimmering as the camera moves.
    // With radius 40 and a 2048 map a texel is 0.0390625 m, and x = 1.0 snaps to 0.9765625.
    const float texel = 2.0f * radius / static_cast<float>(std::max(mapSize, 1));
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    // Looking down -Z in light view space: near is towards the sun.
    const glm::mat4 projection =
        glm::ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius, -c.z - radius - casterReach, -c.z + radius);
    // The near plane lies `casterReach` further towards the sun, so that objects outside the slice
    // can still throw shadows into it. It may be negative, which an orthographic projection
    // allows.
    return projection * lightView;
}

glm::mat4 ShadowMap::ClipToMap() {
    // The scale acts first, then the shift: -1 becomes 0, 0 becomes 0.5 and 1 becomes 1. Depth is
    // mapped as well, because it is compared with the stored depth.
    return glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
}

bool ShadowMap::BindAsTarget(int mapSize) {
    // A failed epoch is remembered so that creation is not retried on each call; this early return
    // leaves the current framebuffer bound.
    if (!GpuContext::Alive() || failedEpoch_ == GpuContext::Epoch()) return false;
    mapSize = std::clamp(mapSize, 16, 4096);
    if (framebuffer_ && epoch_ == GpuContext::Epoch() && size_ == mapSize) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glViewport(0, 0, size_, size_);
        return true;
    }
    Release();
    // Set before anything is created, because Release deletes the objects only when the epoch
    // matches.
    epoch_ = GpuContext::Epoch();
    size_ = mapSize;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling compares a reference depth with the stored one and passes where the reference is
    // not farther. Linear filtering can then blend neighbouring comparison results, which softens
    // the edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    const GLenum none = GL_NONE;
    // There is no colour attachment, so both draw and read buffers are turned off.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        if (!reported_)
            Log::Error("The {}x{} shadow map is not usable (framebuffer status 0x{:x}); shadows are off", size_, size_,
                       status);
        reported_ = true;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Release();
        failedEpoch_ = GpuContext::Epoch();
        return false;
    }
    glViewport(0, 0, size_, size_);
    return true;
}

void ShadowMap::BindTexture(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    // Binds no texture when the map belongs to another epoch. Unit 0 is made active again
    // afterwards, so later texture calls do not land on `unit`.
    glBindTexture(GL_TEXTURE_2D, epoch_ == GpuContext::Epoch() ? texture_ : 0);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
