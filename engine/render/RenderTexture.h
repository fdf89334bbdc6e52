#pragma once
// RenderTexture: an offscreen colour + depth target a camera can draw into (mirror views,
// previews). Its colour is an ordinary Texture, so a material or the UI can show it.

#include <cstdint>
#include <memory>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Changes the size; the contents are lost.
    void Resize(int width, int height);
    const std::shared_ptr<Texture>& colorTexture() const { return color_; }

    // Makes this the draw target (creating the GL objects first). False when the driver refuses
    // the framebuffer (logged once).
    bool BindAsTarget();
    // The pixels as last drawn (top row first); empty without a GL context.
    Image ReadPixels();

private:
    void Release();
    int width_;
    int height_;
    std::shared_ptr<Texture> color_;
    unsigned framebuffer_ = 0;
    unsigned depth_ = 0;
    std::uint32_t epoch_ = 0;
    std::uint32_t failedEpoch_ = 0;
    bool reported_ = false;
};

}  // namespace engine
