#pragma once
// TextLayout: turns (rich) text into positioned fragments: styled spans, split into script runs
// with the right font each, broken into lines at spaces (words are never split, so shaping
// within a word is never cut) and at '\n'. Works in layout units; glyphs are measured and later
// rasterised at `size * pixelScale` pixels, so text stays sharp on a scaled canvas. No window
// or GPU is needed: measuring is done by SDL2_ttf on the CPU.

#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/GlyphRun.h"
#include "engine/ui/text/RichText.h"

namespace engine::ui {

struct TextLayoutSettings {
    int family = 0;          // FontLibrary family
    TextStyle base;          // size in layout units
    float pixelScale = 1.0f;  // pixels per layout unit
    bool richText = true;
    bool wrap = true;
    float maxWidth = std::numeric_limits<float>::infinity();  // layout units
    float lineSpacing = 1.0f;
};

struct TextFragment {
    int family = 0;
    FontSlot slot = FontSlot::LatinRegular;
    int pixelSize = 0;
    std::string text;
    glm::vec4 color{1.0f};
    float x = 0;       // from the start of its line
    float top = 0;     // from the top of the text block (y down)
    float width = 0;   // layout units
    float height = 0;  // layout units (the font's ascent + descent)
    Script script = Script::Latin;
};

struct TextLine {
    float top = 0;     // from the top of the block (y down)
    float height = 0;  // line advance
    float width = 0;
    std::size_t firstFragment = 0, fragmentCount = 0;
};

struct TextLayoutResult {
    std::vector<TextFragment> fragments;
    std::vector<TextLine> lines;
    float width = 0;   // widest line
    float height = 0;  // sum of line advances
};

class TextLayout {
public:
    static TextLayoutResult Build(std::string_view text, const TextLayoutSettings& settings);
    // Width of one unbroken piece in one face (layout units at the given scale).
    static float MeasureWidth(int family, FontSlot slot, int pixelSize, std::string_view text, float pixelScale);
};

}  // namespace engine::ui
