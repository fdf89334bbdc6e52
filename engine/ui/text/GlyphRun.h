#pragma once
// GlyphRun: one piece of text shaped and rasterised in one font at one pixel size, white with
// coverage in alpha (tinted when drawn). The surface is RGBA bytes in memory order, ready for a
// texture upload; `id` is unique for the life of the process so renderers can key textures.

#include <cstdint>
#include <string>

#include "engine/ui/text/FontLibrary.h"

struct SDL_Surface;

namespace engine::ui {

struct GlyphRun {
    GlyphRun() = default;
    GlyphRun(const GlyphRun&) = delete;
    GlyphRun& operator=(const GlyphRun&) = delete;
    ~GlyphRun();  // frees the surface

    std::uint64_t id = 0;
    int family = 0;
    FontSlot slot = FontSlot::LatinRegular;
    int pixelSize = 0;
    std::string text;
    SDL_Surface* surface = nullptr;  // null for text with nothing to draw (or no font)
    int width = 0, height = 0;       // pixels
    int ascent = 0;                  // pixels from the top of the surface to the baseline
};

}  // namespace engine::ui
