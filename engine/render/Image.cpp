/*
 * Holds RGBA pixels, four bytes each with the top row first, and moves them to and from PNG.
 * Load() checks the file's size before reading it, then passes the bytes to Decode(). Decode()
 * checks the header and the chunk layout before SDL_image sees anything, then converts the result
 * to RGBA and copies it out. Failures give an empty Image: Decode() reports the reason through its
 * error string, while Load() and SavePng() log it.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

glm::u8vec4 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Row-major: in a picture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, glm::u8vec4 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::FlipVertically() {
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> tmp(row);
    // Swaps rows from the outside in; with an odd height the middle row stays where it is.
    for (int y = 0; y < height_ / 2; ++y) {
        std::uint8_t* a = &rgba_[y * row];
        std::uint8_t* b = &rgba_[(height_ - 1 - y) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

bool Image::SavePng(const std::string& path) const {
    if (empty()) {
        Log::Error("Cannot save '{}': the image is empty", path);
        return false;
    }
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // The error code only keeps this from throwing; if the folder is still missing, the save below
    // fails and is logged.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // The surface borrows rgba_ rather than copying it, so freeing it leaves the pixels alone. The
    // const_cast is needed because SDL takes a non-const pointer, though saving only reads.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba_.data()), width_,
                                                        height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error("Cannot save '{}': {}", path, SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Error("Cannot save '{}': {}", path, IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

bool Image::CheckPngHeader(const std::uint8_t* b, std::size_t size, std::string& error) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 33 bytes are the signature (8) plus a whole IHDR chunk: length 4, type 4, data 13, CRC 4.
    // The fixed offsets read below all lie within them.
    if (size < 33 || std::memcmp(b, kSignature, 8) != 0) {
        error = "not a PNG picture";
        return false;
    }
    // PNG numbers are big-endian: bytes 00 00 01 00 give 256.
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
               std::uint32_t{b[at + 3]};
    };
    // The first chunk of every PNG is IHDR (13 bytes): width, height, bit depth, colour type, ...
    if (be32(8) != 13 || std::memcmp(b + 12, "IHDR", 4) != 0) {
        error = "a PNG without its header chunk (IHDR)";
        return false;
    }
    // The product is taken as long long, since two large sides could overflow 32 bits.
    const std::uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > static_cast<std::uint32_t>(kMaxSide) || h > static_cast<std::uint32_t>(kMaxSide) ||
        static_cast<long long>(w) * h > kMaxPixels) {
        error = "a picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels; at most " +
                std::to_string(kMaxSide) + " per side and " + std::to_string(kMaxPixels) + " in all are read";
        return false;
    }
    return true;
}

namespace {
// The chunks of a PNG, from the header on, must each lie inside the bytes and end with IEND. The
// decoder (SDL_image over libpng) does not stop at the end of the bytes: a chunk that claims more
// than is there is "read" on from stale buffer contents, and a 434-byte file kept it inflating for
// minutes. Checked here, the decoder never needs a byte past the end.
bool CheckPngChunks(const std::uint8_t* b, std::size_t size, std::string& error) {
    std::size_t at = 8;  // after the signature
    // Cannot wrap below zero: the header check has ensured at least 33 bytes, and a chunk is
    // stepped over only if it fits in what is left. A 13-byte IHDR moves the position from 8 to 8
    // + 12 + 13 = 33.
    while (size - at >= 12) {
        const std::uint32_t length = (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
                                     (std::uint32_t{b[at + 2]} << 8) | std::uint32_t{b[at + 3]};
        const std::string type(reinterpret_cast<const char*>(b + at + 4), 4);
        // length, type, data, CRC; a length above 2^31 - 1 is no PNG's.
        if (length > 0x7fffffffu || length > size - at - 12) {
            error = "cannot be decoded: its chunk at byte " + std::to_string(at) +
                    " claims more bytes than the file has (the file is damaged or cut short)";
            return false;
        }
        // Bytes after IEND are not examined.
        if (type == "IEND") return true;
        at += 12 + std::size_t{length};
    }
    error = "cannot be decoded: it ends before its last chunk (IEND); the file is cut short";
    return false;
}
}  // namespace

Image Image::Decode(const std::uint8_t* bytes, std::size_t size, const std::string& what, std::string* error) {
    std::string why;
    auto fail = [&](std::string reason) {
        if (error) *error = what + ": " + reason;
        return Image{};
    };
    if (size > kMaxFileBytes) return fail(std::to_string(size) + " bytes is more than a picture may have");
    // The order matters: CheckPngChunks() starts at byte 8 and relies on the header check for the
    // minimum size.
    if (!CheckPngHeader(bytes, size, why) || !CheckPngChunks(bytes, size, why)) return fail(why);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (!rw) return fail(SDL_GetError());
    // With freesrc set, SDL_image closes the stream on failure too, so no path here has to.
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, /*freesrc=*/1, "PNG");
    if (!loaded) return fail(std::string("cannot be decoded: ") + IMG_GetError());
    // Palette, grey and RGB pictures all become four bytes per pixel in R, G, B, A memory order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return fail(std::string("cannot be converted: ") + SDL_GetError());
    Image img(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            img.data() + static_cast<std::size_t>(y) * rgba->w * 4,
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
            static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

Image Image::Load(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        Log::Error("Cannot read image '{}': {}", path, ec.message());
        return {};
    }
    if (size > kMaxFileBytes) {
        Log::Error("Cannot read image '{}': {} bytes is more than a picture may have", path, size);
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    // An empty file passes the read below and is turned down by Decode() as not a PNG.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Log::Error("Cannot read image '{}'", path);
        return {};
    }
    std::string error;
    Image img = Decode(bytes.data(), bytes.size(), "image '" + path + "'", &error);
    // The message already begins with the name given to Decode(), as in "image 'a.png': not a PNG
    // picture".
    if (img.empty()) Log::Error("Cannot read {}", error);
    return img;
}

}  // namespace engine
