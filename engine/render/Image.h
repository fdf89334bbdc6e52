#pragma once
// Image: RGBA8 pixels in memory, top row first, with PNG save and load (SDL2_image).
// Loading checks the file size and the PNG header against the limits below first.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Image {
public:
    Image() = default;
    Image(int width, int height)
        : width_(width), height_(height), rgba_(static_cast<std::size_t>(Count(width, height)) * 4) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return rgba_.empty(); }
    std::uint8_t* data() { return rgba_.data(); }
    const std::uint8_t* data() const { return rgba_.data(); }

    // Pixel at (x, y), y counted from the top; out-of-range coordinates read as transparent black.
    glm::u8vec4 At(int x, int y) const;
    void Set(int x, int y, glm::u8vec4 rgba);
    // Mirrors the rows (GL reads framebuffers bottom row first).
    void FlipVertically();

    // Writes a PNG, creating missing parent folders. False (logged) on failure.
    bool SavePng(const std::string& path) const;
    // Pictures larger than this are refused before they are decoded: a PNG header may claim any
    // size, and the decoder would try to allocate it.
    static constexpr int kMaxSide = 8192;                          ///< pixels per side
    static constexpr long long kMaxPixels = 4096LL * 4096;         ///< width x height
    static constexpr std::size_t kMaxFileBytes = std::size_t{32} << 20;  ///< bytes of the file

    // Reads a PNG file; an empty image (logged) on failure.
    static Image Load(const std::string& path);
    // Decodes PNG bytes; `what` names them in messages. An empty image and `error` set (when
    // given) on failure; nothing is logged. The header is checked first (CheckPngHeader), then
    // that every chunk lies inside the bytes up to IEND (the decoder would read on past the end).
    static Image Decode(const std::uint8_t* bytes, std::size_t size, const std::string& what,
                        std::string* error = nullptr);
    // Checks a PNG's signature and header (IHDR) for the limits above without decoding.
    static bool CheckPngHeader(const std::uint8_t* bytes, std::size_t size, std::string& error);

private:
    static int Count(int w, int h) { return (w > 0 && h > 0) ? w * h : 0; }
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace engine
