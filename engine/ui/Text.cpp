/*
 * Turns a string and a rect into a cached layout, then into one textured quad per drawn glyph run.
 * layout() is the hub: it compares a key of all its inputs with the stored one and lays out again
 * only when they differ, so fields can be set directly with no call to mark them dirty. Measuring,
 * caret placement and drawing all pass through it first. Alignment is applied afterwards; lines
 * are measured downwards from the block's top, while the rect's y grows upwards.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMeshBuilder.h"
#include "engine/ui/text/GlyphRunCache.h"
#include "engine/ui/text/Utf8.h"

namespace engine::ui {

TextLayoutSettings Text::Settings(int size, bool wrap, float width) {
    TextLayoutSettings s;
    s.family = FontLibrary::Family(font);
    s.base.size = static_cast<float>(std::max(1, size));
    s.base.color = color;
    s.base.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    s.base.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    s.pixelScale = pixelScale();
    s.richText = supportRichText;
    s.wrap = wrap;
    s.maxWidth = width;
    s.lineSpacing = lineSpacing;
    return s;
}

// Whatever affects the layout must be in this key, or a change to it would leave the old layout in
// use. Colour is here because the fragments carry it. Alignment and verticalOverflow are left out
// because they only matter when the finished layout is placed.
Text::Key Text::CurrentKey() {
    const Rect r = rectTransform().rect();
    return Key{text,
               font,
               fontStyle,
               fontSize,
               resizeTextMinSize,
               resizeTextMaxSize,
               lineSpacing,
               r.width,
               r.height,
               pixelScale(),
               supportRichText,
               horizontalOverflow == HorizontalWrapMode::Wrap,
               resizeTextForBestFit,
               color};
}

// The reference points at a member that the next rebuild overwrites, so don't hold it across
// changes to the text or rect.
const TextLayoutResult& Text::layout() {
    Key key = CurrentKey();
    if (hasLayout_ && key == key_) return layout_;
    const bool wrap = key.wrap;
    int size = fontSize;
    if (resizeTextForBestFit) {
        // Largest whole size that fits; the minimum when none does.
        const int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
        // Swapped limits collapse to the smaller one: a minimum of 40 and a maximum of 10 give lo
        // = hi = 10.
        const int hi = std::max(lo, resizeTextMaxSize);
        auto fits = [&](int s) {
            const TextLayoutResult l = TextLayout::Build(text, Settings(s, wrap, key.width));
            // The small slack keeps rounding errors from rejecting a size that fits exactly.
            return l.height <= key.height + 0.01f && l.width <= key.width + 0.01f;
        };
        int best = lo;
        int a = lo, b = hi;
        // Binary search, which assumes that if a size fits, smaller ones do too. Each probe is a
        // full layout. With 10 to 40 and 22 the largest that fits, it tries 25, 17, 21, 23 and 22.
        while (a <= b) {
            const int mid = (a + b) / 2;
            if (fits(mid)) {
                best = mid;
                a = mid + 1;
            } else {
                b = mid - 1;
            }
        }
        size = best;
    }
    applied_ = size;
    layout_ = TextLayout::Build(text, Settings(size, wrap, key.width));
    key_ = std::move(key);
    hasLayout_ = true;
    // The old runs belong to the previous layout; an empty list makes the next Populate collect
    // the new ones.
    runs_.clear();
    return layout_;
}

int Text::appliedFontSize() {
    layout();
    return applied_;
}

float Text::preferredWidth() {
    // Laid out anew on each call, not cached. With best fit on, the size comes from the current
    // rect, so the result depends on it.
    return TextLayout::Build(text, Settings(appliedFontSize(), false, 0)).width;
}

float Text::preferredHeight() { return layout().height; }

float Text::LineX(const Rect& r, const TextLine& line) const {
    // The enum runs row by row in threes, so the remainder is the column and the quotient the row:
    // MiddleRight is 5, giving column 2 and row 1.
    switch (static_cast<int>(alignment) % 3) {
        case 1: return r.x + (r.width - line.width) * 0.5f;
        case 2: return r.xMax() - line.width;
        default: return r.x;
    }
}

// Distance from the rect's top down to the block's top. It goes negative for a block taller than
// the rect: 30 in 20 gives -5 when centred, spilling equally at both ends.
float Text::BlockY(const Rect& r, float height) const {
    switch (static_cast<int>(alignment) / 3) {
        case 1: return (r.height - height) * 0.5f;
        case 2: return r.height - height;
        default: return 0;
    }
}

Rect Text::CaretRect(std::size_t index) {
    const Rect r = rectTransform().rect();
    // Must come before applied_ is read below, since layout() sets it.
    const TextLayoutResult& full = layout();
    const std::string prefix = text.substr(0, Utf8::ByteOffset(text, index));
    TextLayoutSettings st = Settings(applied_, false, 0);
    // The prefix is measured as typed, with tags as ordinary characters, because a cut at index
    // could fall inside a tag.
    st.richText = false;
    const float x = TextLayout::Build(prefix, st).width;
    // Empty text has no line to take a height from, so 1.2 times the font size stands in: 24 for
    // size 20.
    const float lineHeight = full.lines.empty() ? static_cast<float>(applied_) * 1.2f : full.lines[0].height;
    TextLine line0 = full.lines.empty() ? TextLine{} : full.lines[0];
    const float top = r.yMax() - BlockY(r, full.lines.empty() ? lineHeight : full.height);
    return {LineX(r, line0) + x, top - lineHeight, 1.0f, lineHeight};
}

void Text::Populate(UiMeshBuilder& mesh) {
    const TextLayoutResult& l = layout();
    if (l.fragments.empty()) return;
    const Rect r = rectTransform().rect();
    // Runs are sized in pixels and quads in layout units: a run 60 pixels wide at scale 2 covers
    // 30 units. The floor prevents a division by zero.
    const float scale = std::max(0.0001f, mesh.pixelScale());
    const bool truncate = verticalOverflow == VerticalWrapMode::Truncate;
    float shownHeight = l.height;
    std::size_t shownLines = l.lines.size();
    if (truncate) {
        // Whole lines only; the first one always shows.
        shownLines = 0;
        for (const TextLine& line : l.lines) {
            // With a rect 40 high and lines of 18, the third would end at 54, so two are shown and
            // shownHeight is 36.
            if (shownLines > 0 && line.top + line.height > r.height + 0.5f) break;
            ++shownLines;
        }
        shownHeight = shownLines ? l.lines[shownLines - 1].top + l.lines[shownLines - 1].height : 0;
    }
    // Aligned by the shown height, so truncated text is centred on the lines that remain.
    const float blockTop = r.yMax() - BlockY(r, shownHeight);
    // Read once before the loop, because the first push makes the list non-empty.
    const bool keep = runs_.empty();
    for (std::size_t li = 0; li < shownLines; ++li) {
        const TextLine& line = l.lines[li];
        const float x0 = LineX(r, line);
        for (std::size_t k = line.firstFragment; k < line.firstFragment + line.fragmentCount; ++k) {
            const TextFragment& f = l.fragments[k];
            auto run = GlyphRunCache::Get(f.family, f.slot, f.pixelSize, f.text);
            // The quad below holds only a bare pointer, so this reference keeps the run alive
            // until the next layout. Runs without a surface are kept too, though they draw
            // nothing.
            if (keep) runs_.push_back(run);
            if (!run->surface) continue;
            const float w = static_cast<float>(run->width) / scale;
            const float h = static_cast<float>(run->height) / scale;
            const float top = blockTop - f.top;
            mesh.AddQuadSnapped({x0 + f.x, top - h, w, h}, {0, 0}, {1, 1}, f.color, UiTextureRef{nullptr, run.get()});
        }
    }
}

void Text::Describe(Fields<Text>& f) {
    f.Inherit<Graphic>();
    f("text", &Text::text);
    f("font", &Text::font);
    f("fontStyle", &Text::fontStyle);
    f("fontSize", &Text::fontSize);
    f("lineSpacing", &Text::lineSpacing);
    f("supportRichText", &Text::supportRichText);
    f("alignment", &Text::alignment);
    f("horizontalOverflow", &Text::horizontalOverflow);
    f("verticalOverflow", &Text::verticalOverflow);
    f("resizeTextForBestFit", &Text::resizeTextForBestFit);
    f("resizeTextMinSize", &Text::resizeTextMinSize);
    f("resizeTextMaxSize", &Text::resizeTextMaxSize);
}

ZEN_COMPONENT(Text);

}  // namespace engine::ui
