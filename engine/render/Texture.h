#pragma once
// Texture: a 2D RGBA8 GL texture. Pixels are kept on the CPU side as well, so a texture
// survives the loss of its GL context (it is uploaded again on the next bind).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine {

class Texture {
public:
    Texture() = default;
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A texture of these pixels (uploaded on first bind). `repeat` wraps UVs outside 0..1.
    static std::shared_ptr<Texture> FromImage(Image image, bool repeat = true);
    // A texture of width x height pixels that `paint` makes on its first upload: a run that never
    // draws (headless) never pays for the pixels. `paint` must return an image of that size (any
    // other image is refused, logged, and the texture stays white).
    static std::shared_ptr<Texture> Painted(int width, int height, std::function<Image()> paint, bool repeat = true);
    // An image under the content root ("textures/signs/stop.png"), loaded once per path.
    // nullptr (logged) when the file cannot be read or the path leaves the content root.
    static std::shared_ptr<Texture> Load(const std::string& contentPath);
    // 1x1 white: what an untextured material samples.
    static std::shared_ptr<Texture> White();
    static void ClearCache();

    // Storage for a render target (no pixels, no mipmaps, clamped).
    void AllocateTarget(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Whether the pixels of a Painted texture are still to be made (false for every other texture).
    bool pending() const { return static_cast<bool>(paint_); }
    // Binds to texture unit `unit`, uploading first when needed.
    void Bind(int unit);
    // The GL name in the live context (0 when none); uploads first when needed.
    unsigned glName();

private:
    void Upload();
    void Release();
    Image image_;
    std::function<Image()> paint_;
    int width_ = 0;
    int height_ = 0;
    bool repeat_ = true;
    bool target_ = false;
    unsigned name_ = 0;
    std::uint32_t epoch_ = 0;
};

}  // namespace engine
