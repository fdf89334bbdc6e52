/*
 * Checks the text pipeline from raw bytes to a fitted label. The first tests need no fonts: they
 * parse rich text into styled spans, split text into script runs and decode UTF-8, using Describe
 * and Runs to turn results into strings that are easy to compare. The FontTest cases then look up
 * real fonts, shape Hindi, lay out lines and fit a Text component to its rectangle. Those cases
 * are skipped if the regular Latin or Devanagari font cannot be found. FontLibrary settings are
 * static, so a test that changes them has to clean up after itself.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <cstring>

#include "UiTestScene.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/GlyphRunCache.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/ScriptSplitter.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"

using namespace uitest;

namespace {

// Thirteen code points: twelve Devanagari ones of three bytes each and one space, 37 bytes in all.
// The UTF-8 checks below depend on these counts.
const char* kHindi = "नमस्ते दुनिया";

// Writes each span as [text|size|colour|b|i] and leaves out whatever equals the default style,
// size 14 and white, so that plain text reads as [plain]. Alpha is not written, which is why #0f08
// is expected as #00FF00.
std::string Describe(const std::vector<StyledSpan>& spans) {
    std::string out;
    for (const auto& s : spans) {
        out += "[" + s.text;
        if (s.style.size != 14) out += "|" + std::to_string(static_cast<int>(s.style.size));
        if (s.style.color != glm::vec4(1)) {
            char hex[16];
            // Adding 0.5 before the cast rounds to the nearest byte; plain truncation could turn a
            // channel stored as 128/255 into 127.
            std::snprintf(hex, sizeof hex, "|#%02X%02X%02X", static_cast<int>(s.style.color.r * 255 + 0.5f),
                          static_cast<int>(s.style.color.g * 255 + 0.5f), static_cast<int>(s.style.color.b * 255 + 0.5f));
            out += hex;
        }
        if (s.style.bold) out += "|b";
        if (s.style.italic) out += "|i";
        out += "]";
    }
    return out;
}

TEST(RichTextTest, TagsBecomeStyledSpans) {
    struct Case {
        const char* input;
        const char* expected;
    };
    // A tag counts only if its value is valid and a matching closing tag pairs with it. In the
    // crossed case the <i> pair wins, so <b> and </b> remain as text, the latter inside the italic
    // span. An empty pair yields no span.
    const Case cases[] = {
        {"plain", "[plain]"},
        {"a <size=30>big</size> b", "[a ][big|30][ b]"},
        {"<color=#FF0000>red</color>", "[red|#FF0000]"},
        {"<color=\"green\">g</color>", "[g|#008000]"},
        {"<color=#0f08>x</color>", "[x|#00FF00]"},
        {"<b>bold <i>both</i></b>", "[bold |b][both|b|i]"},
        {"<size=20><color=yellow>सड़क</color> 40</size>", "[सड़क|20|#FFFF00][ 40|20]"},
        {"<SIZE=20>x</SIZE>", "[x|20]"},
        // Not valid markup: shown as written.
        {"2 < 3 and 5 > 4", "[2 < 3 and 5 > 4]"},
        {"<b>unclosed", "[<b>unclosed]"},
        {"stray</b>", "[stray</b>]"},
        {"<b><i>crossed</b></i>", "[<b>][crossed</b>|i]"},
        {"<size=abc>x</size>", "[<size=abc>x</size>]"},
        {"<size=-4>x</size>", "[<size=-4>x</size>]"},
        {"<color=#12345>x</color>", "[<color=#12345>x</color>]"},
        {"<u>x</u>", "[<u>x</u>]"},
        {"<b></b>", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(RichText::Parse(c.input, TextStyle{})), c.expected) << c.input;
}

TEST(RichTextTest, WithoutRichTextTagsStayText) {
    EXPECT_EQ(Describe(RichText::Parse("<b>x</b>", TextStyle{}, false)), "[<b>x</b>]");
    EXPECT_EQ(RichText::Strip("<color=red>Stop</color> <size=9>now</size>"), "Stop now");
}

// Run bounds are byte offsets with the end exclusive, so they can be passed straight to substr.
// Any script other than Devanagari is printed as L.
std::string Runs(const std::string& text) {
    std::string out;
    for (const ScriptRun& r : ScriptSplitter::Split(text)) {
        out += r.script == Script::Devanagari ? "D(" : "L(";
        out += text.substr(r.begin, r.end - r.begin) + ")";
    }
    return out;
}

TEST(ScriptSplitterTest, MixedTextSplitsIntoRunsPerScript) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Spaces, digits and punctuation have no script of their own. They stay with the run before
    // them, so "40 " remains Devanagari ahead of km/h; at the start they join the run that
    // follows, and text made only of them is Latin.
    const Case cases[] = {
        {"नमस्ते दुनिया", "D(नमस्ते दुनिया)"},  // one run: shaped as a whole
        {"Level 3", "L(Level 3)"},
        {"Level 3: गति सीमा 40", "L(Level 3: )D(गति सीमा 40)"},
        {"गति सीमा 40 km/h", "D(गति सीमा 40 )L(km/h)"},
        {"(नमस्ते)", "D((नमस्ते))"},  // leading neutrals take the script that follows
        {"42", "L(42)"},
        {"नमस्ते।", "D(नमस्ते।)"},  // the danda is Devanagari
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Runs(c.text), c.expected) << c.text;
}

TEST(ScriptSplitterTest, NeutralsTheDevanagariFontLacksGoLatin) {
    // '@' is not in Noto Sans Devanagari: it must not be drawn as a box.
    const auto runs = ScriptSplitter::Split("नाम@घर", [](char32_t c) { return c == ' '; });
    // The predicate tells the splitter that the Devanagari font has a space but no '@', so the
    // sign becomes a Latin run between two Devanagari ones.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].script, Script::Latin);
}

TEST(Utf8Test, MalformedBytesDecodeAsReplacementCharacters) {
    // The literal is cut after \xFF because a hex escape takes in as many hex digits as follow,
    // and the next letter, b, is one.
    const std::string bad = std::string("a\xC3") + "\xFF" + "b\xE0\xA4";  // truncated and invalid
    std::size_t i = 0;
    char32_t c;
    std::vector<char32_t> cps;
    while (Utf8::Next(bad, i, c)) cps.push_back(c);
    // Each bad byte gives its own replacement character, so the cut-off pair E0 A4 yields two, and
    // decoding picks up again at the next valid byte.
    EXPECT_EQ(cps, (std::vector<char32_t>{'a', 0xFFFD, 0xFFFD, 'b', 0xFFFD, 0xFFFD}));
    EXPECT_EQ(Utf8::Length(kHindi), 13u);
    EXPECT_EQ(Utf8::ByteOffset(kHindi, 1), 3u);
    // An index past the end is clamped to the byte length.
    EXPECT_EQ(Utf8::ByteOffset("ab", 9), 2u);
}

class FontTest : public ::testing::Test {
protected:
    // GTEST_SKIP in SetUp keeps the test body from running, so the tests below can rely on both
    // regular fonts being found.
    void SetUp() override {
        if (FontLibrary::FontFile(0, FontSlot::DevanagariRegular).empty() ||
            FontLibrary::FontFile(0, FontSlot::LatinRegular).empty())
            GTEST_SKIP() << "Noto fonts are not installed";
    }
};

TEST_F(FontTest, FontsAreFoundWithFontconfig) {
    EXPECT_NE(FontLibrary::FontFile(0, FontSlot::LatinRegular).find("NotoSans-Regular"), std::string::npos);
    EXPECT_NE(FontLibrary::FontFile(0, FontSlot::DevanagariRegular).find("NotoSansDevanagari-Regular"),
              std::string::npos);
    EXPECT_NE(FontLibrary::FontFile(0, FontSlot::LatinBold).find("NotoSans-Bold"), std::string::npos);
}

TEST_F(FontTest, AFontCanBeOverriddenBySetting) {
    const std::string bold = FontLibrary::FontFile(0, FontSlot::LatinBold);
    FontLibrary::SetFontFile(FontSlot::LatinRegular, bold);
    EXPECT_EQ(FontLibrary::FontFile(0, FontSlot::LatinRegular), bold);
    // The earlier override must not survive a bad path: the lookup has to return the regular font,
    // not the bold one set before.
    FontLibrary::SetFontFile(FontSlot::LatinRegular, "/no/such/font.ttf");  // bad: looked up as usual
    EXPECT_NE(FontLibrary::FontFile(0, FontSlot::LatinRegular).find("NotoSans-Regular"), std::string::npos);
    FontLibrary::SetFontFile(FontSlot::LatinRegular, "");
}

TEST_F(FontTest, HindiIsShapedIntoConjunctsAndReorderedMatras) {
    auto run = GlyphRunCache::Get(0, FontSlot::DevanagariRegular, 32, kHindi);
    ASSERT_NE(run->surface, nullptr);
    EXPECT_GT(run->width, 100);
    // Shaping merges स्त into a conjunct and places the vowel signs: the shaped line is
    // narrower than the sum of the characters' own advances.
    TTF_Font* font = FontLibrary::Get(0, FontSlot::DevanagariRegular, 32);
    // Uses the same font and pixel size as the shaped run, so the two widths can be compared
    // directly.
    int sum = 0;
    std::size_t i = 0;
    char32_t c;
    while (Utf8::Next(kHindi, i, c)) {
        int minx, maxx, miny, maxy, advance = 0;
        ASSERT_EQ(TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance), 0);
        sum += advance;
    }
    EXPECT_LT(run->width, sum);
    // And it is the "Deva" script setting that does it: without it the picture differs.
    TTF_Font* plain = TTF_OpenFont(FontLibrary::FontFile(0, FontSlot::DevanagariRegular).c_str(), 32);
    // A separate font object is opened so that changing its script does not alter the one
    // FontLibrary hands out.
    ASSERT_NE(plain, nullptr);
    TTF_SetFontScriptName(plain, "Latn");
    SDL_Surface* unshaped = TTF_RenderUTF8_Blended(plain, kHindi, SDL_Color{255, 255, 255, 255});
    ASSERT_NE(unshaped, nullptr);
    // Converted to four bytes per pixel so that rows can be compared byte by byte with the cached
    // surface.
    SDL_Surface* u = SDL_ConvertSurfaceFormat(unshaped, SDL_PIXELFORMAT_RGBA32, 0);
    // Different widths already settle the question. Rows are compared only when the widths match,
    // and through each surface's own pitch, because rows may be padded.
    bool differs = u->w != run->width;
    for (int y = 0; !differs && y < std::min(u->h, run->height); ++y)
        differs = std::memcmp(static_cast<std::uint8_t*>(u->pixels) + y * u->pitch,
                              static_cast<std::uint8_t*>(run->surface->pixels) + y * run->surface->pitch,
                              static_cast<std::size_t>(u->w) * 4) != 0;
    EXPECT_TRUE(differs);
    SDL_FreeSurface(u);
    SDL_FreeSurface(unshaped);
    TTF_CloseFont(plain);
    // Ink, not an empty box.
    int ink = 0;
    // The fourth byte of a pixel is its alpha; only pixels more than half opaque count as ink.
    for (int y = 0; y < run->height; ++y)
        for (int x = 0; x < run->width; ++x)
            ink += static_cast<std::uint8_t*>(run->surface->pixels)[y * run->surface->pitch + x * 4 + 3] > 128;
    EXPECT_GT(ink, 300);
}

TEST_F(FontTest, MixedTextIsLaidOutWithAFontPerRun) {
    TextLayoutSettings s;
    s.base.size = 20;
    const TextLayoutResult l = TextLayout::Build("Level 3: गति सीमा", s);
    ASSERT_EQ(l.lines.size(), 1u);
    ASSERT_GE(l.fragments.size(), 2u);
    EXPECT_EQ(l.fragments[0].slot, FontSlot::LatinRegular);
    EXPECT_EQ(l.fragments[1].slot, FontSlot::DevanagariRegular);
    EXPECT_GT(l.fragments[1].x, 0);
    // The line's width is the right edge of its last fragment, so this also shows that nothing
    // follows the Devanagari one.
    EXPECT_NEAR(l.width, l.fragments[1].x + l.fragments[1].width, 1e-3f);
    for (const TextFragment& f : l.fragments) {
        // A fragment carries all that is needed to look up its glyph run: family, slot, pixel size
        // and text.
        auto run = GlyphRunCache::Get(f.family, f.slot, f.pixelSize, f.text);
        EXPECT_NE(run->surface, nullptr) << f.text;
    }
}

TEST_F(FontTest, WrappingBreaksAtSpacesWithinTheWidth) {
    TextLayoutSettings s;
    s.base.size = 20;
    s.maxWidth = 150;
    const TextLayoutResult l = TextLayout::Build("You have not stopped at the stop line", s);
    EXPECT_GT(l.lines.size(), 1u);
    for (const TextLine& line : l.lines) EXPECT_LE(line.width, 150.0f);
    EXPECT_NEAR(l.height, l.lines.back().top + l.lines.back().height, 1e-3f);
    // A forced break and an empty last line.
    s.maxWidth = 10000;
    // The newline at the end opens a third, empty line, whereas an empty string has no lines at
    // all.
    EXPECT_EQ(TextLayout::Build("a\nb\n", s).lines.size(), 3u);
    EXPECT_EQ(TextLayout::Build("", s).lines.size(), 0u);
}

TEST_F(FontTest, SizesScaleWithThePixelScaleAndRichText) {
    TextLayoutSettings s;
    s.base.size = 20;
    const float w1 = TextLayout::Build("Speed", s).width;
    s.pixelScale = 2;
    const TextLayoutResult doubled = TextLayout::Build("Speed", s);
    // Size 20 at scale 2 is rasterised at 40 pixels, while the layout width stays in unscaled
    // units. The 5% margin allows for advances that do not scale exactly.
    EXPECT_EQ(doubled.fragments[0].pixelSize, 40);
    EXPECT_NEAR(doubled.width, w1, w1 * 0.05f);  // the same size in layout units, sharper
    // Back to scale 1, so that the 40 pixels below come from the size tag alone.
    s.pixelScale = 1;
    const TextLayoutResult rich = TextLayout::Build("a <size=40>b</size>", s);
    ASSERT_EQ(rich.fragments.size(), 2u);
    EXPECT_EQ(rich.fragments[1].pixelSize, 40);
    // Tops grow downwards: the smaller letter has to start lower to share the baseline of the
    // larger one.
    EXPECT_EQ(rich.fragments[0].top > rich.fragments[1].top, true);  // baselines aligned
}

TEST_F(FontTest, BestFitPicksTheLargestSizeThatFitsUpToTheMaximum) {
    UiScene ui;
    GameObject* g = ui.Object("label", nullptr, {0, 0}, {200, 60});
    auto* text = g->AddComponent<Text>();
    text->text = "Parking failed";
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 8;
    text->resizeTextMaxSize = 60;
    const int size = text->appliedFontSize();
    EXPECT_LT(size, 60);
    EXPECT_GE(size, 8);
    EXPECT_LE(text->layout().height, 60.0f);
    EXPECT_LE(text->layout().width, 200.0f);
    // Shows that the chosen size is the largest: one step more, with fitting off, must overflow
    // the 200x60 box or wrap. It also requires layout() to notice fields that were assigned
    // directly.
    text->fontSize = size + 1;
    text->resizeTextForBestFit = false;
    const TextLayoutResult& bigger = text->layout();
    EXPECT_TRUE(bigger.height > 60.0f || bigger.width > 200.0f || bigger.lines.size() > 1);
    // A short text in a big box stops at the maximum.
    text->resizeTextForBestFit = true;
    text->text = "OK";
    RectTransform::Of(*g).SetSizeDelta({800, 400});
    EXPECT_EQ(text->appliedFontSize(), 60);
}

}  // namespace
