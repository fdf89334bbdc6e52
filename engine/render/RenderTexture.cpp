/*
 * Owns a framebuffer with a colour texture and a depth renderbuffer, built on the first bind
 * rather than in the constructor and rebuilt when the GL context's epoch changes. Binding,
 * resizing and reading back share the epoch stamp, which tells whether the stored names belong to
 * the live context. A refused framebuffer is remembered per epoch, so later binds fail at once
 * until a resize or a new context.
 */
#include "engine/render/RenderTexture.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/GpuContext.h"

namespace engine {
namespace {
// Large enough for any mirror or preview, small enough that a typo cannot exhaust memory.
constexpr int kMaxSide = 4096;
int ClampSide(int v) {
    return std::clamp(v, 1, kMaxSide);
}
}  // namespace

RenderTexture::RenderTexture(int width, int height)
    : width_(ClampSide(width)), height_(ClampSide(height)), color_(std::make_shared<Texture>()) {
    color_->AllocateTarget(width_, height_);
}

RenderTexture::~RenderTexture() {
    Release();
}

void RenderTexture::Release() {
    // Names from an earlier context are only forgotten: deleting them in the present one could hit
    // unrelated objects with the same numbers.
    if (epoch_ && epoch_ == GpuContext::Epoch()) {
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (depth_) glDeleteRenderbuffers(1, &depth_);
    }
    framebuffer_ = depth_ = 0;
    epoch_ = 0;
}

void RenderTexture::Resize(int width, int height) {
    width = ClampSide(width);
    height = ClampSide(height);
    if (width == width_ && height == height_) return;
    Release();
    // A new size gets another try, even if the old one was refused in this context.
    failedEpoch_ = 0;
    width_ = width;
    height_ = height;
    color_->AllocateTarget(width_, height_);
}

bool RenderTexture::BindAsTarget() {
    if (!GpuContext::Alive() || failedEpoch_ == GpuContext::Epoch()) return false;
    if (framebuffer_ && epoch_ == GpuContext::Epoch()) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        return true;
    }
    // Reached without a framebuffer or with names from a dead context; those are dropped, not
    // deleted.
    framebuffer_ = depth_ = 0;
    epoch_ = GpuContext::Epoch();
    const unsigned color = color_->glName();
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        if (!reported_)
            Log::Error("Render texture {}x{} is not usable (framebuffer status 0x{:x})", width_, height_,
                       status);
        reported_ = true;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Release();
        failedEpoch_ = GpuContext::Epoch();
        return false;
    }
    return true;
}

Image RenderTexture::ReadPixels() {
    if (!BindAsTarget()) return {};
    Image img(width_, height_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, img.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL returns the bottom row first.
    img.FlipVertically();
    return img;
}

}  // namespace engine
