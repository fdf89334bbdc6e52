#pragma once
// Text: a label. Latin and Devanagari are mixed freely (each run is shaped with its own font);
// rich-text tags <b>, <i>, <size=N>, <color=...> apply when supportRichText is set. Lines wrap
// at spaces within the rect width unless horizontalOverflow is Overflow; lines past the rect's
// bottom are dropped unless verticalOverflow is Overflow. With resizeTextForBestFit the largest
// whole size between resizeTextMinSize and resizeTextMaxSize that fits the rect is used (the
// auto-size maximum caps it). Sizes are layout units; glyphs are rasterised at the canvas's
// pixel scale so they stay sharp.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/GlyphRun.h"
#include "engine/ui/text/TextLayout.h"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Text : public Graphic {
public:
    std::string text;
    std::string font = "Sans";  // FontLibrary family
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 14;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    void SetText(std::string value) { text = std::move(value); }

    // The laid-out text for the current rect (cached until something changes).
    const TextLayoutResult& layout();
    // The font size in use (after best fit).
    int appliedFontSize();
    // Size of the text without wrapping, and height when wrapped to the rect's width.
    float preferredWidth();
    float preferredHeight();
    // Caret rect (local space) before code point `index` of a one-line text.
    Rect CaretRect(std::size_t index);

    void Populate(UiMeshBuilder& mesh) override;

    static void Describe(Fields<Text>& f);

private:
    TextLayoutSettings Settings(int size, bool wrap, float width);
    // Offsets of line `i` and of the block inside the rect, per alignment.
    float LineX(const Rect& r, const TextLine& line) const;
    float BlockY(const Rect& r, float height) const;

    struct Key {
        std::string text;
        std::string font;
        FontStyle style;
        int fontSize, minSize, maxSize;
        float lineSpacing, width, height, scale;
        bool rich, wrap, bestFit;
        glm::vec4 color;
        friend bool operator==(const Key&, const Key&) = default;
    };
    Key CurrentKey();
    bool hasLayout_ = false;
    Key key_{};
    int applied_ = 0;
    TextLayoutResult layout_;
    std::vector<std::shared_ptr<const GlyphRun>> runs_;  // keeps the drawn runs cached
};

}  // namespace engine::ui
