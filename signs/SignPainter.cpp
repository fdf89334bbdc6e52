/*
 * Rasterises a vector picture in layers, each painted over the one before: background, plate,
 * shapes in list order, then the strike bar. Paint() sets up a Mapping from design units to
 * pixels, and the helpers turn each part into a signed distance in pixels that the painter fills.
 * Text takes another path: the painter's pixels are copied out, glyphs are blended into them and a
 * new painter continues from the result.
 */
#include "signs/SignPainter.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/ui/SdfPainter.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/GlyphRunCache.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/ScriptSplitter.h"
#include "engine/ui/text/Utf8.h"

namespace Signs {

namespace {

using glm::vec2;
using glm::vec4;
using P = engine::ui::SdfPainter;

constexpr float kPi = 3.14159265358979f;
// The plate colours of Indian road signs.
constexpr vec4 kRed{0.80f, 0.07f, 0.09f, 1.0f};
constexpr vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr vec4 kBlue{0.05f, 0.32f, 0.68f, 1.0f};
constexpr vec4 kGreen{0.0f, 0.45f, 0.27f, 1.0f};

// These tables only answer whether a name is known. DrawFrame and ShapeDistance compare the names
// themselves, so a new one needs a branch there too.
constexpr std::array<std::string_view, 8> kFrames = {"",        "prohibitory", "mandatory", "warning",
                                                     "giveway", "stop",        "info",      "direction"};
constexpr std::array<std::string_view, 7> kShapes = {"circle", "ring", "rect", "polygon", "line", "arrow", "text"};

// Maps design units to pixels: uniform scale, centred.
struct Mapping {
    float scale = 1.0f;
    vec2 offset{0.0f};
    // Points take scale and offset, lengths only the scale: at scale 2 and offset (10, 0), point
    // (5, 5) lands on (20, 10) while length 5 becomes 10.
    vec2 operator()(vec2 design) const { return offset + design * scale; }
    float operator()(float length) const { return length * scale; }
    vec2 Length(vec2 design) const { return design * scale; }  // sizes: no offset
};

std::vector<vec2> Mapped(const Mapping& m, const std::vector<vec2>& points) {
    std::vector<vec2> out;
    out.reserve(points.size());
    for (vec2 p : points) out.push_back(m(p));
    return out;
}

// A triangle pointing up (or down) inscribed in the design square, sides `inset` in.
std::vector<vec2> Triangle(const Mapping& m, vec2 size, bool down, float inset) {
    const float w = size.x, h = size.y;
    // An equilateral triangle of height h has side 2h / sqrt(3), so the smaller value fits both
    // ways. A 100 by 100 design with inset 1 gives side 98 and height about 84.9.
    const float side = std::min(w, h * 2.0f / std::sqrt(3.0f)) - 2.0f * inset;
    const float th = side * std::sqrt(3.0f) / 2.0f;
    const float cx = w / 2.0f, top = (h - th) / 2.0f + inset * 0.3f;
    std::vector<vec2> t = down ? std::vector<vec2>{{cx - side / 2, top}, {cx + side / 2, top}, {cx, top + th}}
                               : std::vector<vec2>{{cx, top}, {cx + side / 2, top + th}, {cx - side / 2, top + th}};
    return Mapped(m, t);
}

// The triangle shrunk towards its centroid by `by` pixels (a rim's inner edge).
std::vector<vec2> Shrunk(const std::vector<vec2>& t, float by) {
    // Scaling about the centroid moves all three edges in by the same amount only because the
    // triangle is equilateral. With an inradius of 28.3, shrinking by 11 gives k = 0.61; shrinking
    // by more than the inradius collapses it to a point.
    const vec2 c = (t[0] + t[1] + t[2]) / 3.0f;
    // The inradius of the triangle: distance from centroid to an edge.
    const float inr = P::SegmentDistance(c, t[0], t[1]);
    const float k = std::max(0.0f, (inr - by) / inr);
    std::vector<vec2> out;
    for (vec2 v : t) out.push_back(c + (v - c) * k);
    return out;
}

std::vector<vec2> Octagon(vec2 centre, float radius) {
    std::vector<vec2> out;
    for (int i = 0; i < 8; ++i) {
        // Starting at 22.5 degrees puts flat edges at the top, bottom and sides. The radius
        // reaches the corners, so the flats lie at about 0.92 of it.
        const float a = (22.5f + 45.0f * static_cast<float>(i)) * kPi / 180.0f;
        out.push_back(centre + vec2(std::cos(a), std::sin(a)) * radius);
    }
    return out;
}

// Plates are stacked fills: the rim colour covers the full outline and the face is painted over
// it. An empty or unknown frame matches no branch and paints nothing.
void DrawFrame(P& painter, const VectorPicture& pic, const Mapping& m) {
    const vec2 c = m(pic.size * 0.5f);
    const float r = m(std::min(pic.size.x, pic.size.y) * 0.5f - 1.0f);
    const std::string& f = pic.frame;
    if (f == "prohibitory" || f == "mandatory") {
        const bool red = f == "prohibitory";
        painter.Draw([&](vec2 p) { return P::Circle(p, c, r); }, red ? kRed : kWhite);
        painter.Draw([&](vec2 p) { return P::Circle(p, c, r * (red ? 0.80f : 0.93f)); }, red ? kWhite : kBlue);
    } else if (f == "warning" || f == "giveway") {
        const bool down = f == "giveway";
        const auto outer = Triangle(m, pic.size, down, 1.0f);
        const float round = m(5.0f);
        // Shrinking by the rounding and growing back by it in the distance leaves the edges where
        // they were and rounds only the corners.
        const auto outerRound = Shrunk(outer, round);
        painter.Draw([&](vec2 p) { return P::Polygon(p, outerRound) - round; }, kRed);
        // Shrunk by 11 and grown by 1, so the white face starts 10 design units inside the red
        // edge.
        const auto inner = Shrunk(outer, m(11.0f));
        painter.Draw([&](vec2 p) { return P::Polygon(p, inner) - m(1.0f); }, kWhite);
    } else if (f == "stop") {
        painter.Draw([&](vec2 p) { return P::Polygon(p, Octagon(c, r)); }, kRed);
        const auto rim = Octagon(c, r * 0.93f);
        const auto inner = Octagon(c, r * 0.88f);
        // The difference of the two octagons leaves a thin white band, with red on both sides of
        // it.
        painter.Draw([&](vec2 p) { return P::Subtract(P::Polygon(p, rim), P::Polygon(p, inner)); }, kWhite);
    } else if (f == "info" || f == "direction") {
        const vec2 half = m.Length(pic.size * 0.5f - 1.0f);
        const vec4 plate = f == "info" ? kBlue : kGreen;
        painter.Draw([&](vec2 p) { return P::Box(p, c, half, m(8.0f)); }, kWhite);
        painter.Draw([&](vec2 p) { return P::Box(p, c, half - m(3.5f), m(6.0f)); }, plate);
    }
}

// Composites text (white coverage from the font layer, tinted) over the painted pixels.
void DrawText(std::vector<std::uint8_t>& rgba, int width, int height, const VectorShape& s, const Mapping& m,
              vec4 color) {
    const int px = std::clamp(static_cast<int>(std::lround(m(s.fontSize))), 4, 512);
    // A run per writing system, laid out side by side.
    struct Piece {
        // Shared ownership keeps the run alive until it is composited, whatever the cache drops
        // meanwhile.
        std::shared_ptr<const engine::ui::GlyphRun> run;
    };
    std::vector<Piece> pieces;
    int total = 0, ascent = 0, descent = 0;
    const int family = engine::ui::FontLibrary::Family(engine::ui::FontLibrary::kDefaultFamily);
    for (const engine::ui::ScriptRun& r : engine::ui::ScriptSplitter::Split(s.text)) {
        const auto slot = engine::ui::FontLibrary::SlotFor(r.script, s.bold, false);
        auto run = engine::ui::GlyphRunCache::Get(family, slot, px, std::string_view(s.text).substr(r.begin, r.end - r.begin));
        // A run without a surface is left out and takes no width, so the remaining pieces close
        // up.
        if (!run || !run->surface) continue;
        total += run->width;
        ascent = std::max(ascent, run->ascent);
        descent = std::max(descent, run->height - run->ascent);
        pieces.push_back({std::move(run)});
    }
    if (pieces.empty()) return;
    const vec2 centre = m(s.at);
    // Left edge of the whole line: a total of 80 px centred on x = 100 starts at 60.
    int x0 = static_cast<int>(std::lround(centre.x - static_cast<float>(total) / 2.0f));
    // Centred on the cap height rather than the whole line box, which looks centred for capitals
    // and figures (what signs carry).
    const int baseline = static_cast<int>(std::lround(centre.y + static_cast<float>(ascent) * 0.36f));
    for (const Piece& piece : pieces) {
        const SDL_Surface* surf = piece.run->surface;
        const auto* src = static_cast<const std::uint8_t*>(surf->pixels);
        // Each piece hangs from the shared baseline by its own ascent, so scripts of different
        // heights line up.
        const int top = baseline - piece.run->ascent;
        for (int y = 0; y < surf->h; ++y) {
            const int ty = top + y;
            // Text reaching past the picture is cut off here and in the column check below;
            // without them the write would leave the buffer.
            if (ty < 0 || ty >= height) continue;
            for (int x = 0; x < surf->w; ++x) {
                const int tx = x0 + x;
                if (tx < 0 || tx >= width) continue;
                // Only the glyph's alpha byte is read. Rows are stepped by pitch, since a surface
                // row may be longer than its pixels.
                const float a = static_cast<float>(src[y * surf->pitch + x * 4 + 3]) / 255.0f * color.a;
                if (a <= 0.0f) continue;
                std::uint8_t* d = &rgba[(static_cast<std::size_t>(ty) * static_cast<std::size_t>(width) +
                                         static_cast<std::size_t>(tx)) * 4];
                const float da = static_cast<float>(d[3]) / 255.0f;
                // Source-over blending for straight alpha, hence the division by the resulting
                // alpha below. Over an empty pixel the text colour comes out unchanged; half
                // coverage of white over opaque black gives 0.5.
                const float oa = a + da * (1.0f - a);
                for (int k = 0; k < 3; ++k) {
                    const float dc = static_cast<float>(d[k]) / 255.0f;
                    const float oc = oa > 0.0f ? (color[k] * a + dc * da * (1.0f - a)) / oa : 0.0f;
                    d[k] = static_cast<std::uint8_t>(std::lround(std::clamp(oc, 0.0f, 1.0f) * 255.0f));
                }
                d[3] = static_cast<std::uint8_t>(std::lround(oa * 255.0f));
            }
        }
        x0 += piece.run->width;
    }
}

// Negative inside, positive outside, in pixels. The points arrive already mapped, while the fields
// of `s` are still in design units and are mapped here.
float ShapeDistance(const VectorShape& s, const Mapping& m, const std::vector<vec2>& pts, vec2 p) {
    if (s.shape == "circle") return P::Circle(p, m(s.at), m(s.size.x * 0.5f));
    if (s.shape == "ring") {
        // The width is taken inwards: size 60 and width 8 give a band from radius 22 to 30.
        const float outer = m(s.size.x * 0.5f);
        return P::Ring(p, m(s.at), outer - m(s.width), outer);
    }
    if (s.shape == "rect") {
        // The box is shrunk by the radius before it is grown, so rounding does not change the
        // rect's size.
        const float r = m(s.radius);
        return P::Box(p, m(s.at), m.Length(s.size * 0.5f) - r, 0.0f, s.rotation) - r;
    }
    // Here the radius does enlarge the shape, as the points are not pulled in first.
    if (s.shape == "polygon") return P::Polygon(p, pts) - m(s.radius);
    // line / arrow: the union of the path's segments.
    float d = 1e9f;
    const float half = m(s.width * 0.5f);
    // With fewer than two points the loop adds nothing and the huge start distance leaves the
    // shape unpainted.
    for (std::size_t i = 1; i < pts.size(); ++i) d = std::min(d, P::Segment(p, pts[i - 1], pts[i], half));
    if (s.shape == "arrow" && pts.size() >= 2) {
        const vec2 tip = pts.back(), from = pts[pts.size() - 2];
        vec2 dir = tip - from;
        const float len = glm::length(dir);
        // Two equal last points give no direction, so the head is left out rather than dividing by
        // zero.
        if (len > 0.0f) {
            dir /= len;
            const vec2 n(-dir.y, dir.x);
            // The head scales with the line: for a width of 10 px it spreads 16 px to each side,
            // starts 17.6 px behind the last point and ends 3 px beyond it.
            const float head = half * 3.2f;
            const vec2 back = tip - dir * head * 1.1f;
            const std::array<vec2, 3> tri = {tip + dir * half * 0.6f, back + n * head, back - n * head};
            d = std::min(d, P::Polygon(p, std::span<const vec2>(tri.data(), tri.size())));
        }
    }
    return d;
}

}  // namespace

bool SignPainter::IsKnownFrame(const std::string& frame) {
    return std::find(kFrames.begin(), kFrames.end(), frame) != kFrames.end();
}

bool SignPainter::IsKnownShape(const std::string& shape) {
    return std::find(kShapes.begin(), kShapes.end(), shape) != kShapes.end();
}

bool SignPainter::ParseColor(const std::string& text, glm::vec4& out) {
    // The plate colours by name first, so symbols match their plates exactly.
    if (text == "red") return out = kRed, true;
    // The comma operator assigns the colour first and then returns true.
    if (text == "blue") return out = kBlue, true;
    if (text == "green") return out = kGreen, true;
    if (text == "white") return out = kWhite, true;
    return engine::ui::RichText::ParseColor(text, out);
}

std::vector<std::uint8_t> SignPainter::Paint(const VectorPicture& pic, int width, int height) {
    // Clamped before anything is derived, so mapping, painter and text buffer share one size, and
    // a request of zero or less still gives one pixel.
    width = std::clamp(width, 1, kMaxPixels);
    height = std::clamp(height, 1, kMaxPixels);
    Mapping m;
    const vec2 size = glm::max(pic.size, vec2(1.0f));
    // The tighter side sets the scale and the other gets equal margins: 100 by 100 in 300 by 200
    // gives scale 2 and offset (50, 0).
    m.scale = std::min(static_cast<float>(width) / size.x, static_cast<float>(height) / size.y);
    m.offset = (vec2(static_cast<float>(width), static_cast<float>(height)) - size * m.scale) * 0.5f;

    P painter(width, height);
    vec4 color;
    // An unreadable background colour paints nothing, while an unreadable shape colour falls back
    // to black.
    if (!pic.background.empty() && ParseColor(pic.background, color)) {
        const vec2 c = m(size * 0.5f), half = m.Length(size * 0.5f);
        painter.Draw([&](vec2 p) { return P::Box(p, c, half, m(4.0f)); }, color);
    }
    DrawFrame(painter, pic, m);
    for (const VectorShape& s : pic.shapes) {
        if (!ParseColor(s.color, color)) color = vec4(0, 0, 0, 1);
        if (s.shape == "text") {
            std::vector<std::uint8_t> rgba = painter.Rgba();
            DrawText(rgba, width, height, s, m, color);
            // Rebuilt from the blended pixels, so later shapes are painted over the text.
            painter = P(width, height, rgba);
            continue;
        }
        // Needed because ShapeDistance treats any name it does not match as a line.
        if (!IsKnownShape(s.shape)) continue;
        const std::vector<vec2> pts = Mapped(m, s.points);
        auto shape = [&](vec2 p) { return ShapeDistance(s, m, pts, p); };
        if (s.erase)
            painter.Erase(shape);
        else
            painter.Draw(shape, color);
    }
    if (pic.strike) {
        const vec2 c = m(size * 0.5f);
        // Slightly more than the 0.80 of the prohibitory plate's white disc, so on that plate the
        // bar runs into the red rim without a gap.
        const float r = m(std::min(size.x, size.y) * 0.5f - 1.0f) * 0.82f;
        const vec2 a = c + vec2(-0.7071f, -0.7071f) * r, b = c + vec2(0.7071f, 0.7071f) * r;
        // The maximum of two distances is their intersection: the circle trims the bar's ends to
        // the curve.
        painter.Draw([&](vec2 p) { return std::max(P::Segment(p, a, b, m(4.5f)), P::Circle(p, c, r)); }, kRed);
    }
    return painter.Rgba();
}

}  // namespace Signs
