#pragma once
// UiGlRenderer: draws a UiDrawList with OpenGL 3.3 core or OpenGL ES 3.0 (the shaders are
// written for both; the version line is picked from the context). Sprites and glyph runs are
// uploaded as textures on first use and kept while they keep being drawn; textures unused for a
// few seconds are deleted. It saves and restores the GL state it changes, so it can run right
// after the 3D pass. One instance per GL context; Release() needs that context current.

#include <cstdint>
#include <unordered_map>

#include "engine/ui/UiDrawList.h"

namespace engine::ui {

class UiGlRenderer {
public:
    UiGlRenderer() = default;
    ~UiGlRenderer() = default;  // GL objects need the context: call Release() before it goes
    UiGlRenderer(const UiGlRenderer&) = delete;
    UiGlRenderer& operator=(const UiGlRenderer&) = delete;

    // `screen`: the size the list's coordinates are in; the framebuffer may differ (scaled).
    // False (after logging why, once) if the shaders cannot be built.
    bool Draw(const UiDrawList& list, int framebufferWidth, int framebufferHeight, glm::vec2 screen);
    void Release();
    std::size_t TextureCount() const { return sprites_.size() + glyphs_.size(); }

private:
    struct Texture {
        unsigned id = 0;
        std::uint64_t lastFrame = 0;
        bool opaque = false;  // every pixel's alpha is 255
    };
    bool Init();
    // The texture to bind; `opaque` tells whether every texel is opaque.
    unsigned TextureFor(const UiTextureRef& ref, bool& opaque);
    void Sweep();

    bool ready_ = false;
    bool failed_ = false;
    unsigned program_ = 0, vao_ = 0, vbo_ = 0, white_ = 0;
    int screenLocation_ = -1, textureLocation_ = -1;
    std::size_t vboCapacity_ = 0;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::uint64_t, Texture> sprites_;  // by sprite uid
    std::unordered_map<std::uint64_t, Texture> glyphs_;   // by glyph run id
};

}  // namespace engine::ui
