/*
 * Turns a DriveReport into a picture in two steps. DrawReport() fits the course into the canvas
 * and lists every shape in pixel coordinates, in painting order; ToSvg() and ToImage() then render
 * that same list as SVG text or as pixels, so layout decisions belong in DrawReport() alone.
 * WriteReportMap() runs both steps and picks the renderer by the file's extension. The raster
 * helpers all end in Blend(), which does the clipping and the mixing.
 */
#include "report/ReportMap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/GlyphRunCache.h"
#include "engine/ui/text/ScriptSplitter.h"

namespace report {

namespace {

constexpr float kMargin = 24.0f;        ///< px around the course
constexpr float kLegendRow = 22.0f;     ///< px per legend row (two rules a row)
constexpr float kVerdict = 64.0f;       ///< px below the legend: the verdict and the stretches
constexpr std::size_t kLegendChars = 46;  ///< a longer rule text is cut with "..."
constexpr glm::u8vec4 kBackground{236, 236, 228, 255};
constexpr glm::u8vec4 kRouteColour{90, 90, 96, 255};
constexpr glm::u8vec4 kPathColour{20, 80, 220, 255};
constexpr glm::u8vec4 kFailColour{210, 20, 20, 255};
constexpr glm::u8vec4 kPassColour{20, 150, 60, 255};
constexpr glm::u8vec4 kTextColour{30, 30, 30, 255};

// World x, z to canvas pixels: the course's bounds fitted into the map area, north up.
struct Frame {
    glm::vec2 lo{0.0f}, hi{1.0f};
    float scale = 1.0f;
    glm::vec2 offset{0.0f};
    glm::vec2 operator()(glm::vec2 p) const { return offset + (p - lo) * scale; }
};

// Uses one scale for both axes, so shapes keep their proportions, and centres the course on the
// axis with room to spare. A straight 100 m by 0 m course on an 800 x 600 canvas with a footer of
// 100 has half = (50, 10) and an area of 752 x 452; the scale is min(7.52, 22.6) = 7.52, the
// course uses 752 x 150.4 px and the offset is (24, 174.8).
Frame FitCourse(const DriveReport& r, float width, float height, float footer) {
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    const auto take = [&](glm::vec2 p) {
        // A single NaN or infinite point would otherwise spoil the bounds and with them the whole
        // map.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    };
    for (glm::vec2 p : r.route) take(p);
    for (const ReportZone& z : r.zones)
        for (glm::vec2 c : z.corners) take(c);
    for (glm::vec2 p : r.path) take(p);
    for (const ReportMark& b : r.bays) take(b.at);
    // The same condition as for drawing the fail mark. Without it the default failedAt of (0, 0)
    // would stretch the map towards the world origin.
    if (!r.passed && !r.failedRule.empty()) take(r.failedAt);
    // No usable point was taken, so lo still holds its huge start value; the bounds collapse to
    // the origin and the minimum size below takes over.
    if (lo.x > hi.x) lo = hi = glm::vec2(0.0f);
    // At least 20 m across, so that a short drive is not blown up.
    const glm::vec2 mid = (lo + hi) * 0.5f;
    const glm::vec2 half = glm::max((hi - lo) * 0.5f, glm::vec2(10.0f));
    Frame f;
    f.lo = mid - half;
    f.hi = mid + half;
    const float areaW = width - 2 * kMargin, areaH = height - footer - 2 * kMargin;
    f.scale = std::min(areaW / (2 * half.x), areaH / (2 * half.y));
    const glm::vec2 used = (f.hi - f.lo) * f.scale;
    f.offset = glm::vec2(kMargin + (areaW - used.x) * 0.5f, kMargin + (areaH - used.y) * 0.5f);
    return f;
}

MapShape Text(std::string cls, glm::vec2 at, std::string text, glm::u8vec4 colour = kTextColour) {
    MapShape s;
    s.kind = MapShape::Kind::Text;
    s.cls = std::move(cls);
    s.points = {at};
    s.text = std::move(text);
    s.colour = colour;
    return s;
}

MapShape Circle(std::string cls, glm::vec2 at, float radius, glm::u8vec4 colour, std::string text = {}) {
    MapShape s;
    s.kind = MapShape::Kind::Circle;
    s.cls = std::move(cls);
    s.points = {at};
    // The radius goes into both components; the renderers read size.x.
    s.size = glm::vec2(radius);
    s.colour = colour;
    s.filled = true;
    s.text = std::move(text);
    return s;
}

MapShape Rect(std::string cls, glm::vec2 at, glm::vec2 size, glm::u8vec4 colour, std::string text = {}) {
    MapShape s;
    s.kind = MapShape::Kind::Rect;
    s.cls = std::move(cls);
    s.points = {at};
    s.size = size;
    s.colour = colour;
    s.filled = true;
    s.text = std::move(text);
    return s;
}

// Minutes, then seconds padded to four characters: 65 s gives "1:05.0".
std::string Seconds(float s) { return fmt::format("{}:{:04.1f}", static_cast<int>(s) / 60, std::fmod(s, 60.0f)); }

std::string Escape(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    for (const char c : in) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            // The unsigned cast matters for UTF-8: where char is signed, the bytes of Devanagari
            // text are negative and would be dropped as control characters.
            default:
                // Control characters are not allowed in XML 1.0 text.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') out += c;
        }
    }
    return out;
}

// Leaves the alpha out; ToSvg() writes it as separate opacity attributes.
std::string Rgb(glm::u8vec4 c) { return fmt::format("#{:02x}{:02x}{:02x}", c.r, c.g, c.b); }

std::string Points(const std::vector<glm::vec2>& pts) {
    std::string out;
    for (glm::vec2 p : pts) {
        if (!out.empty()) out += ' ';
        out += fmt::format("{:.1f},{:.1f}", p.x, p.y);
    }
    return out;
}

// ---- the raster: coverage by the pixel centre, alpha blended over the background.

void Blend(engine::Image& img, int x, int y, glm::u8vec4 c) {
    // Clipping here lets discs and glyphs run over the canvas edge without checks of their own.
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return;
    const glm::u8vec4 d = img.At(x, y);
    const float a = c.a / 255.0f;
    const auto mix = [a](std::uint8_t s, std::uint8_t t) {
        return static_cast<std::uint8_t>(std::lround(s * a + t * (1.0f - a)));
    };
    // The result stays opaque whatever the source alpha is. A zone colour with alpha 140 and red
    // 230 over a background red of 236 gives 230 * 0.549 + 236 * 0.451, rounded to 233.
    img.Set(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), 255});
}

void FillPolygon(engine::Image& img, const std::vector<glm::vec2>& pts, glm::u8vec4 c) {
    if (pts.size() < 3) return;
    float top = pts[0].y, bottom = pts[0].y;
    for (glm::vec2 p : pts) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    const int y0 = std::max(0, static_cast<int>(std::floor(top))), y1 = std::min(img.height() - 1, static_cast<int>(std::ceil(bottom)));
    // Zones, rectangles and segments have four corners and need at most four entries; the n < 16
    // test in the loop keeps a polygon with more crossings inside the array.
    float xs[16];
    for (int y = y0; y <= y1; ++y) {
        const float cy = y + 0.5f;
        int n = 0;
        for (std::size_t i = 0; i < pts.size() && n < 16; ++i) {
            const glm::vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
            // An end exactly on the scan line counts as above it for both edges that share it, so
            // a corner is not counted inconsistently. Horizontal edges are skipped too, which
            // keeps the division below from dividing by zero.
            if ((a.y <= cy) == (b.y <= cy)) continue;
            xs[n++] = a.x + (cy - a.y) / (b.y - a.y) * (b.x - a.x);
        }
        std::sort(xs, xs + n);
        for (int i = 0; i + 1 < n; i += 2) {
            const int xa = std::max(0, static_cast<int>(std::ceil(xs[i] - 0.5f)));
            const int xb = std::min(img.width() - 1, static_cast<int>(std::floor(xs[i + 1] - 0.5f)));
            for (int x = xa; x <= xb; ++x) Blend(img, x, y, c);
        }
    }
}

void FillDisc(engine::Image& img, glm::vec2 at, float r, glm::u8vec4 c) {
    const int x0 = static_cast<int>(std::floor(at.x - r)), x1 = static_cast<int>(std::ceil(at.x + r));
    const int y0 = static_cast<int>(std::floor(at.y - r)), y1 = static_cast<int>(std::ceil(at.y + r));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 d = glm::vec2(x + 0.5f, y + 0.5f) - at;
            if (glm::dot(d, d) <= r * r) Blend(img, x, y, c);
        }
}

// A thick segment as the quad around it (round joins come from a disc at each point).
void Segment(engine::Image& img, glm::vec2 a, glm::vec2 b, float width, glm::u8vec4 c) {
    const glm::vec2 d = b - a;
    const float len = glm::length(d);
    // Two equal points have no direction to normalise; the disc that ToImage() puts at the end
    // point still marks the place.
    if (len < 1e-3f) return;
    // Half the width, at right angles to the segment. From (0, 0) to (10, 0) with width 4, n is
    // (0, 2) and the quad spans y from -2 to 2.
    const glm::vec2 n = glm::vec2(-d.y, d.x) / len * (width * 0.5f);
    FillPolygon(img, {a + n, b + n, b - n, a - n}, c);
}

// The text with its baseline at `at`, each script run in its own font (Latin and Devanagari
// have separate fonts), tinted by the colour. Without fonts (a machine without them) nothing is
// drawn; the SVG and the panel still carry the text.
void DrawText(engine::Image& img, glm::vec2 at, const std::string& text, glm::u8vec4 c) {
    using namespace engine::ui;
    const int family = FontLibrary::Family(FontLibrary::kDefaultFamily);
    float x = at.x;
    for (const ScriptRun& run : ScriptSplitter::Split(text)) {
        const auto glyphs = GlyphRunCache::Get(family, FontLibrary::SlotFor(run.script, false, false), 15,
                                               std::string_view(text).substr(run.begin, run.end - run.begin));
        const SDL_Surface* surface = glyphs ? glyphs->surface : nullptr;
        // A run without a surface is left out and takes no width, so the next run starts in its
        // place.
        if (!surface) continue;
        // The surface starts at the top of the glyphs, so the ascent lifts it until its baseline
        // lies on at.y.
        const int left = static_cast<int>(std::lround(x)), top = static_cast<int>(std::lround(at.y)) - glyphs->ascent;
        for (int y = 0; y < surface->h; ++y) {
            // Rows are pitch bytes apart, which can be more than 4 * w.
            const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int i = 0; i < surface->w; ++i) {
                // Only the fourth byte of each pixel is used, as coverage; the colour comes from
                // the argument, and its alpha scales the coverage.
                const std::uint8_t cover = row[i * 4 + 3];
                if (cover) Blend(img, left + i, top + y, {c.r, c.g, c.b, static_cast<std::uint8_t>(cover * c.a / 255)});
            }
        }
        x += static_cast<float>(glyphs->width);
    }
}

}  // namespace

glm::u8vec4 RuleColour(std::size_t n) {
    static constexpr glm::u8vec4 kPalette[] = {
        {230, 159, 0, 255}, {86, 180, 233, 255}, {0, 158, 115, 255}, {240, 228, 66, 255},
        {0, 114, 178, 255}, {213, 94, 0, 255},   {204, 121, 167, 255}, {150, 150, 150, 255}};
    // Wraps around, so a ninth rule shares the first one's colour.
    return kPalette[n % std::size(kPalette)];
}

// The order of the shapes is the order of painting: zones lie under the route, the route under the
// driven path, and the marks on top. The shapes' text carries the full rule or bay name for
// renderers that can use it.
MapDrawing DrawReport(const DriveReport& r, int width, int height) {
    MapDrawing d;
    d.width = width;
    d.height = height;
    std::vector<std::string> rules;  // the distinct rules, in the order they first appear
    for (const ReportZone& z : r.zones)
        if (std::find(rules.begin(), rules.end(), z.rule) == rules.end()) rules.push_back(z.rule);
    // Two rules share a row, rounded up: three rules take two rows, and the footer is 12 + 44 + 64
    // = 120 px. FitCourse() keeps the course out of this strip, and the legend below starts from
    // the same number.
    const float footer = 12.0f + static_cast<float>((rules.size() + 1) / 2) * kLegendRow + kVerdict;
    const Frame f = FitCourse(r, static_cast<float>(width), static_cast<float>(height), footer);

    // Has to come first: it is opaque and covers the whole canvas, so anything listed before it
    // would be painted over.
    MapShape bg = Rect("background", {0, 0}, {static_cast<float>(width), static_cast<float>(height)}, kBackground);
    d.shapes.push_back(std::move(bg));

    // The zones, one colour per distinct rule (in the order the rules first appear).
    for (const ReportZone& z : r.zones) {
        // Always found, since rules was filled from these same zones. Its index picks the colour,
        // and the legend uses the same index, so the two agree.
        const auto it = std::find(rules.begin(), rules.end(), z.rule);
        MapShape s;
        s.kind = MapShape::Kind::Polygon;
        s.cls = "zone";
        for (glm::vec2 c : z.corners) s.points.push_back(f(c));
        s.colour = RuleColour(static_cast<std::size_t>(it - rules.begin()));
        // Translucent, so overlapping zones remain visible through each other.
        s.colour.a = 140;
        s.filled = true;
        s.text = z.rule;
        d.shapes.push_back(std::move(s));
    }
    if (r.route.size() >= 2) {
        MapShape s;
        s.kind = MapShape::Kind::Polyline;
        s.cls = "route";
        for (glm::vec2 p : r.route) s.points.push_back(f(p));
        s.colour = kRouteColour;
        s.colour.a = 160;
        s.width = 9.0f;
        d.shapes.push_back(std::move(s));
    }
    // One point is enough here, unlike for the route, because the start dot is drawn from it.
    if (!r.path.empty()) {
        MapShape s;
        s.kind = MapShape::Kind::Polyline;
        s.cls = "path";
        for (glm::vec2 p : r.path) s.points.push_back(f(p));
        s.colour = kPathColour;
        s.width = 3.0f;
        d.shapes.push_back(std::move(s));
        d.shapes.push_back(Circle("start", f(r.path.front()), 6.0f, kPathColour));
    }
    for (const ReportMark& b : r.bays) {
        d.shapes.push_back(Circle("bay", f(b.at), 8.0f, kPassColour, b.name));
        d.shapes.push_back(Text("bay-name", f(b.at) + glm::vec2(10, -10), b.name));
    }
    if (!r.passed && !r.failedRule.empty()) {
        const glm::vec2 at = f(r.failedAt);
        d.shapes.push_back(Circle("fail", at, 10.0f, kFailColour, r.failedRule));
        d.shapes.push_back(Text("fail-text", at + glm::vec2(14, -12), r.failedRule, kFailColour));
    }

    // Below the course: the legend, then the verdict.
    float y = static_cast<float>(height) - footer + 12.0f;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        // Even entries go left and odd ones right. On an 800 px canvas the entry with i = 3 lands
        // at x = 420, one row down.
        const float x = 20.0f + static_cast<float>(i % 2) * (static_cast<float>(width) / 2.0f);
        const float row = y + static_cast<float>(i / 2) * kLegendRow;
        d.shapes.push_back(Rect("legend", {x, row}, {16, 16}, RuleColour(i), rules[i]));
        std::string shown = rules[i];
        // The limit counts bytes, not characters. A long Devanagari text with three bytes per
        // character is cut to 43 bytes, which is 14 characters and one lead byte; the lead byte is
        // removed and 42 bytes plus the dots remain. When the cut falls right after a multi-byte
        // character, that character is dropped as well.
        if (shown.size() > kLegendChars) {
            shown.resize(kLegendChars - 3);
            while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80) shown.pop_back();  // whole characters
            if (!shown.empty() && static_cast<unsigned char>(shown.back()) >= 0xC0) shown.pop_back();
            shown += "...";
        }
        d.shapes.push_back(Text("legend-text", {x + 22, row + 13}, shown));
    }
    y += static_cast<float>((rules.size() + 1) / 2) * kLegendRow;
    if (r.passed) {
        d.shapes.push_back(Text("verdict", {20, y + 14}, "Passed in " + Seconds(r.seconds), kPassColour));
        std::string stretches;
        for (const ReportStretch& s : r.stretches)
            stretches += (stretches.empty() ? "" : ", ") + s.name + " " + Seconds(s.seconds);
        if (!stretches.empty()) d.shapes.push_back(Text("stretches", {20, y + 36}, stretches));
    } else if (!r.failedRule.empty()) {
        d.shapes.push_back(Text("verdict", {20, y + 14}, "Failed: " + r.failedRule, kFailColour));
    } else {
        d.shapes.push_back(Text("verdict", {20, y + 14}, "Not finished", kTextColour));
    }
    return d;
}

std::string ToSvg(const MapDrawing& d) {
    std::string out = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n",
        d.width, d.height);
    for (const MapShape& s : d.shapes) {
        const std::string cls = Escape(s.cls);
        // Holds the whole rule text, also where the legend's visible text was shortened. Polylines
        // and texts do not write it.
        const std::string rule = s.text.empty() ? std::string() : " data-rule=\"" + Escape(s.text) + "\"";
        // Both opacities are written because one string serves filled shapes and stroked lines
        // alike; opaque shapes get neither.
        const std::string opacity = s.colour.a < 255 ? fmt::format(" fill-opacity=\"{:.2f}\" stroke-opacity=\"{:.2f}\"", s.colour.a / 255.0f, s.colour.a / 255.0f) : std::string();
        switch (s.kind) {
            case MapShape::Kind::Polygon:
                out += fmt::format("<polygon class=\"{}\"{} points=\"{}\" fill=\"{}\"{}/>\n", cls, rule, Points(s.points), Rgb(s.colour), opacity);
                break;
            case MapShape::Kind::Polyline:
                out += fmt::format(
                    "<polyline class=\"{}\" points=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"{:.1f}\" "
                    "stroke-linejoin=\"round\" stroke-linecap=\"round\"{}/>\n",
                    cls, Points(s.points), Rgb(s.colour), s.width, opacity);
                break;
            case MapShape::Kind::Circle:
                out += fmt::format("<circle class=\"{}\"{} cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"{:.1f}\" fill=\"{}\"{}/>\n", cls, rule,
                                   s.points[0].x, s.points[0].y, s.size.x, Rgb(s.colour), opacity);
                break;
            case MapShape::Kind::Rect:
                out += fmt::format("<rect class=\"{}\"{} x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"{}\"{}/>\n",
                                   cls, rule, s.points[0].x, s.points[0].y, s.size.x, s.size.y, Rgb(s.colour), opacity);
                break;
            case MapShape::Kind::Text:
                out += fmt::format(
                    "<text class=\"{}\" x=\"{:.1f}\" y=\"{:.1f}\" font-family=\"sans-serif\" font-size=\"14\" fill=\"{}\">{}</text>\n",
                    cls, s.points[0].x, s.points[0].y, Rgb(s.colour), Escape(s.text));
                break;
        }
    }
    out += "</svg>\n";
    return out;
}

// Paints the shapes in list order, each blended over what is already there, so a later shape
// covers an earlier one.
engine::Image ToImage(const MapDrawing& d) {
    engine::Image img(d.width, d.height);
    for (const MapShape& s : d.shapes) {
        switch (s.kind) {
            case MapShape::Kind::Polygon: FillPolygon(img, s.points, s.colour); break;
            case MapShape::Kind::Polyline:
                // Segments and joins drawn opaque into their own colour would double the alpha
                // where they overlap: a translucent line is drawn opaque (the route is a backdrop).
                for (std::size_t i = 0; i + 1 < s.points.size(); ++i) {
                    glm::u8vec4 c = s.colour;
                    c.a = 255;
                    Segment(img, s.points[i], s.points[i + 1], s.width, c);
                    // Rounds the joint with the next segment. The first point gets no disc; on the
                    // driven path the larger start dot covers it.
                    FillDisc(img, s.points[i + 1], s.width * 0.5f, c);
                }
                break;
            case MapShape::Kind::Circle: FillDisc(img, s.points[0], s.size.x, s.colour); break;
            case MapShape::Kind::Rect: {
                const glm::vec2 a = s.points[0], b = a + s.size;
                // The corners go around the rectangle; swapping two would make the outline cross
                // itself and leave parts unfilled.
                FillPolygon(img, {a, {b.x, a.y}, b, {a.x, b.y}}, s.colour);
                break;
            }
            case MapShape::Kind::Text: DrawText(img, s.points[0], s.text, s.colour); break;
        }
    }
    return img;
}

// Returns false with the reason in error, which is left untouched on success. The extension is
// compared exactly, so ".SVG" is refused.
bool WriteReportMap(const DriveReport& report, const std::string& path, std::string& error) {
    const auto ends = [&](const char* ext) {
        const std::string e(ext);
        return path.size() >= e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0;
    };
    const MapDrawing drawing = DrawReport(report);
    if (ends(".svg")) {
        // Binary mode keeps the line ends as ToSvg() wrote them on every platform.
        std::ofstream out(path, std::ios::binary);
        out << ToSvg(drawing);
        // A file that could not be opened is caught here too, because the stream's failure state
        // persists through the write.
        if (!out) {
            error = "cannot write the report map to " + path;
            return false;
        }
        return true;
    }
    if (ends(".png")) {
        if (!ToImage(drawing).SavePng(path)) {
            error = "cannot write the report map to " + path;
            return false;
        }
        return true;
    }
    error = "the report map '" + path + "' must end in .svg or .png";
    return false;
}

}  // namespace report
