/*
 * Places styled text on lines and returns positioned fragments in layout units. Build() first
 * turns the spans from RichText::Parse() into word, space and newline tokens, each measured in its
 * own face, then fills lines greedily and hands each full line to finishLine(). That lambda merges
 * tokens into fragments, aligns them on a common baseline and advances `top`. Fonts are measured
 * in whole pixels at the scaled size and the results divided by the scale.
 */
#include "engine/ui/text/TextLayout.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/text/ScriptSplitter.h"
#include "engine/ui/text/Utf8.h"

namespace engine::ui {
namespace {
struct Metrics {
    float ascent, descent, lineSkip;  // pixels
};

Metrics FontMetrics(int family, FontSlot slot, int px) {
    if (TTF_Font* f = FontLibrary::Get(family, slot, px))
        return {static_cast<float>(TTF_FontAscent(f)), static_cast<float>(-TTF_FontDescent(f)),
                static_cast<float>(TTF_FontLineSkip(f))};
    // No font file: keep layout and hit areas sensible with typical proportions.
    return {0.8f * static_cast<float>(px), 0.25f * static_cast<float>(px), 1.2f * static_cast<float>(px)};
}

float PixelWidth(int family, FontSlot slot, int px, std::string_view text) {
    if (text.empty()) return 0;
    if (TTF_Font* f = FontLibrary::Get(family, slot, px)) {
        int w = 0, h = 0;
        const std::string s(text);
        if (TTF_SizeUTF8(f, s.c_str(), &w, &h) == 0) return static_cast<float>(w);
    }
    // Reached without a font or when measuring fails. It counts characters, not bytes: 5
    // characters at 20 px give 55 px.
    return 0.55f * static_cast<float>(px) * static_cast<float>(Utf8::Length(text));
}

struct Token {
    enum Kind { Word, Space, Newline } kind = Word;
    FontSlot slot = FontSlot::LatinRegular;
    Script script = Script::Latin;
    int px = 0;
    glm::vec4 color{1.0f};
    std::string text;
    float width = 0;  // layout units
};

bool IsSpace(char c) { return c == ' ' || c == '\t'; }
}  // namespace

float TextLayout::MeasureWidth(int family, FontSlot slot, int px, std::string_view text, float scale) {
    // The scale is used as a divisor as it stands, so it must not be zero. Build() replaces zero
    // and negative scales before it measures.
    return PixelWidth(family, slot, px, text) / scale;
}

TextLayoutResult TextLayout::Build(std::string_view text, const TextLayoutSettings& st) {
    TextLayoutResult out;
    const float scale = st.pixelScale > 0 ? st.pixelScale : 1.0f;
    // Coverage is checked in the regular face whatever the span's weight, so bold and regular text
    // split at the same places.
    auto devaHas = [&st](char32_t cp) { return FontLibrary::HasGlyph(st.family, FontSlot::DevanagariRegular, cp); };

    // 1. Tokens: words and spaces of one face, size and colour.
    std::vector<Token> tokens;
    for (const StyledSpan& span : RichText::Parse(text, st.base, st.richText)) {
        // Size 14 at scale 1.5 gives 21 px. The lower limit of 1 keeps tiny sizes from rounding to
        // zero.
        const int px = std::max(1, static_cast<int>(std::lround(span.style.size * scale)));
        std::string_view rest = span.text;
        while (true) {
            const std::size_t nl = rest.find('\n');
            const std::string_view piece = rest.substr(0, nl);
            for (const ScriptRun& run : ScriptSplitter::Split(piece, devaHas)) {
                const FontSlot slot = FontLibrary::SlotFor(run.script, span.style.bold, span.style.italic);
                std::string_view r = piece.substr(run.begin, run.end - run.begin);
                std::size_t i = 0;
                // Alternates between stretches of spaces and of other bytes. Testing single bytes
                // works because in UTF-8 a space or tab byte never occurs inside a longer
                // character.
                while (i < r.size()) {
                    const bool space = IsSpace(r[i]);
                    std::size_t j = i;
                    while (j < r.size() && IsSpace(r[j]) == space) ++j;
                    Token t;
                    t.kind = space ? Token::Space : Token::Word;
                    t.slot = slot;
                    t.script = run.script;
                    t.px = px;
                    t.color = span.style.color;
                    t.text = std::string(r.substr(i, j - i));
                    t.width = PixelWidth(st.family, slot, px, t.text) / scale;
                    tokens.push_back(std::move(t));
                    i = j;
                }
            }
            if (nl == std::string_view::npos) break;
            // The newline keeps the pixel size of its span, which gives an empty line its height.
            Token n;
            n.kind = Token::Newline;
            n.px = px;
            tokens.push_back(n);
            rest = rest.substr(nl + 1);
        }
    }

    // 2. Lines: greedy, breaking before a word that would pass maxWidth.
    const int basePx = std::max(1, static_cast<int>(std::lround(st.base.size * scale)));
    const FontSlot baseSlot = FontLibrary::SlotFor(Script::Latin, st.base.bold, st.base.italic);
    // Holds pointers into `tokens`, so that vector must not change from here on.
    std::vector<const Token*> line;
    float top = 0;
    auto finishLine = [&](int emptyPx) {
        while (!line.empty() && line.back()->kind == Token::Space) line.pop_back();
        TextLine tl;
        tl.top = top;
        // Lines refer to their fragments by index and count, since `out.fragments` may reallocate
        // while it grows.
        tl.firstFragment = out.fragments.size();
        float ascent = 0, descent = 0, skip = 0;
        float x = 0;
        for (std::size_t k = 0; k < line.size();) {
            const Token& first = *line[k];
            TextFragment f;
            f.family = st.family;
            f.slot = first.slot;
            f.script = first.script;
            f.pixelSize = first.px;
            f.color = first.color;
            std::size_t m = k;
            // Joins neighbours that share face, size and colour, so a phrase is shaped and cached
            // as one piece instead of word by word.
            while (m < line.size() && line[m]->slot == first.slot && line[m]->px == first.px &&
                   line[m]->color == first.color) {
                f.text += line[m]->text;
                ++m;
            }
            // A merged text is measured again, because kerning and shaping across the joins can
            // make it differ from the sum of its tokens.
            f.width = m == k + 1 ? first.width : PixelWidth(st.family, f.slot, f.pixelSize, f.text) / scale;
            f.x = x;
            x += f.width;
            const Metrics fm = FontMetrics(st.family, f.slot, f.pixelSize);
            f.height = (fm.ascent + fm.descent) / scale;
            ascent = std::max(ascent, fm.ascent);
            descent = std::max(descent, fm.descent);
            skip = std::max(skip, fm.lineSkip);
            out.fragments.push_back(std::move(f));
            k = m;
        }
        // With no fragments to measure, the line takes its height from the base face at the size
        // passed in.
        if (line.empty()) {
            const Metrics m = FontMetrics(st.family, baseSlot, emptyPx);
            ascent = m.ascent;
            descent = m.descent;
            skip = m.lineSkip;
        }
        // Ascent and descent may come from different fonts, and their sum can exceed the largest
        // line skip. Without this the lines could overlap.
        skip = std::max(skip, ascent + descent);
        tl.fragmentCount = out.fragments.size() - tl.firstFragment;
        tl.width = x;
        tl.height = skip / scale * st.lineSpacing;
        const float baseline = top + ascent / scale;
        // Needs a second pass, as the baseline depends on the tallest ascent in the whole line.
        // With ascents of 30 and 15 at scale 1, the fragments start 0 and 15 below the line's top.
        for (std::size_t k = tl.firstFragment; k < out.fragments.size(); ++k) {
            TextFragment& f = out.fragments[k];
            const Metrics fm = FontMetrics(st.family, f.slot, f.pixelSize);
            f.top = baseline - fm.ascent / scale;
        }
        top += tl.height;
        out.width = std::max(out.width, tl.width);
        out.lines.push_back(tl);
        line.clear();
    };

    float lineWidth = 0;
    bool hasWord = false;
    bool wrapped = false;  // the current line began at a wrap: leading spaces are dropped
    int lastPx = basePx;
    for (const Token& t : tokens) {
        lastPx = t.px;
        if (t.kind == Token::Newline) {
            finishLine(t.px);
            lineWidth = 0;
            hasWord = wrapped = false;
            continue;
        }
        if (t.kind == Token::Space) {
            if (wrapped && !hasWord) continue;
            line.push_back(&t);
            lineWidth += t.width;
            continue;
        }
        // With a maximum of 100, a line of 75 including its trailing space and a word of 30 reach
        // 105, so the word moves down. Requiring `hasWord` lets a word wider than the maximum
        // stand on its own line instead of leaving an empty one above it. The small margin absorbs
        // rounding from the division by the scale.
        if (st.wrap && hasWord && lineWidth + t.width > st.maxWidth + 0.01f) {
            // The space before the word is already in `line` and gets trimmed there, so the next
            // line starts with the word itself.
            finishLine(t.px);
            lineWidth = 0;
            wrapped = true;
        }
        line.push_back(&t);
        lineWidth += t.width;
        hasWord = true;
    }
    // Empty text produces no tokens, and so no lines and a height of 0.
    if (!tokens.empty()) finishLine(lastPx);  // "a\n" ends with an empty second line
    out.height = top;
    return out;
}

}  // namespace engine::ui
