#pragma once
// UiDrawList: everything the UI draws in one frame, in order, as coloured, textured triangles in
// screen pixels (origin bottom left, y up). Consecutive triangles with the same texture and clip
// share one command. Built headless by Build(); a renderer only uploads and draws it.
//
// Texture pointers stay valid until the next Build (sprites and glyph runs are held by their
// registry/cache and by the components showing them).

#include <glm/glm.hpp>
#include <cstdint>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {
class World;
}

namespace engine::ui {

struct Sprite;
struct GlyphRun;
class Canvas;

struct UiVertex {
    glm::vec2 position;  // screen pixels
    glm::vec2 uv;        // 0..1, v = 0 at the top row of the texture
    glm::vec4 color;     // straight (not premultiplied) RGBA
};

struct UiTextureRef {
    const Sprite* sprite = nullptr;   // a sprite, or
    const GlyphRun* glyphs = nullptr;  // a text run (white, coverage in alpha), or neither: plain colour
    friend bool operator==(const UiTextureRef&, const UiTextureRef&) = default;
};

struct UiClip {
    bool enabled = false;
    Rect rect;  // screen pixels
    friend bool operator==(const UiClip&, const UiClip&) = default;
};

struct UiDrawCommand {
    UiTextureRef texture;
    UiClip clip;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;  // a multiple of 3
};

class UiDrawList {
public:
    void Clear();
    // Appends triangles (3 vertices each).
    void AddTriangles(const UiTextureRef& texture, const UiClip& clip, const UiVertex* vertices, std::size_t count);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiDrawCommand>& commands() const { return commands_; }

    // The whole UI of `world`: every root canvas, laid out for the current screen size.
    void Build(World& world);

private:
    std::vector<UiVertex> vertices_;
    std::vector<UiDrawCommand> commands_;
    std::vector<Canvas*> canvases_;  // reused each build
};

}  // namespace engine::ui
