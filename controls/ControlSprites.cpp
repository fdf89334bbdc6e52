/*
 * Paints the pictures of the on-screen controls from signed distance shapes and registers them as
 * sprites. RegisterAll only ties each id to PaintAll; the first lookup then paints the whole set,
 * and a static flag in each of the two keeps the work from being repeated. A painter lays its
 * shapes from back to front on one canvas and hands the result to Register. Distances are in
 * pixels and negative inside a shape, and y grows downwards.
 */
#include "controls/ControlSprites.h"

#include <cmath>
#include <string>

#include "engine/ui/SdfPainter.h"
#include "engine/ui/SpriteRegistry.h"

namespace {
using P = engine::ui::SdfPainter;
using glm::vec2;
using glm::vec4;

// A picture registered meanwhile under one of these ids (a mirror's live view) is kept.
void Register(const std::string& id, const P& p) {
    if (engine::ui::SpriteRegistry::Registered(id)) return;
    engine::ui::SpriteRegistry::Register(id, p.width(), p.height(), p.Rgba());
}

vec4 Grey(float v, float a = 1.0f) { return {v, v, v, a}; }

void Wheel() {
    P p(320, 320);
    const vec2 c(160, 160);
    // Shadow under the rim.
    p.Draw([&](vec2 q) { return P::Ring(q, c + vec2(3, 5), 120, 157); }, Grey(0.0f, 0.35f));
    // Rim: charcoal, lit from above, with grip ridges and a bevelled outer edge.
    p.Draw([&](vec2 q) { return P::Ring(q, c, 123, 154); },
           [&](vec2 q) {
               const vec2 d = q - c;
               const float r = glm::length(d);
               const float angle = std::atan2(d.y, d.x);
               // Runs from 1 at the top of the rim to 0 at the bottom. The max keeps the division
               // from dividing by zero at the centre.
               const float light = 0.5f - 0.5f * d.y / std::max(r, 1.0f);
               // Forty ridges around the rim. The factor has to be a whole number, or the pattern
               // would break where the angle jumps from pi to -pi.
               const float ridge = 0.5f + 0.5f * std::cos(angle * 40.0f);
               // Brightest at radius 146, fading to nothing at 140 and 152.
               const float bevel = std::clamp(1.0f - std::abs(r - 146.0f) / 6.0f, 0.0f, 1.0f);
               return Grey(0.09f + 0.07f * light - 0.025f * ridge + 0.09f * bevel);
           });
    // Top marker: an orange band on the rim at twelve o'clock.
    p.Draw(
        [&](vec2 q) {
            const vec2 d = q - c;
            const float angle = std::atan2(d.x, -d.y);  // 0 at the top
            // The larger of two distances is the overlap of the shapes: the ring and a wedge of
            // 0.11 radians to each side. Multiplying by the radius turns the angle into pixels,
            // about 15 to each side at radius 140.
            return std::max(P::Ring(q, c, 124, 153), (std::abs(angle) - 0.11f) * glm::length(d));
        },
        vec4(1.0f, 0.55f, 0.1f, 1.0f));
    // Spokes: left, right and bottom, from the hub to the rim.
    const auto spokes = [&](vec2 q) {
        const float left = P::Segment(q, c + vec2(0, 6), c + vec2(-128, 12), 17);
        const float right = P::Segment(q, c + vec2(0, 6), c + vec2(128, 12), 17);
        const float bottom = P::Segment(q, c, c + vec2(0, 128), 15);
        return P::Union({left, right, bottom});
    };
    p.Draw(spokes, [&](vec2 q) { return Grey(0.2f + 0.08f * (1.0f - (q.y - 120.0f) / 80.0f)); });
    // Adding to the distance shrinks a shape, so this draws a lighter strip along the middle of
    // each spoke: 17 minus 11 leaves a half width of 6 for the side spokes, and 4 for the bottom
    // one.
    p.Draw([&](vec2 q) { return spokes(q) + 11.0f; }, Grey(0.3f));
    // Hub with a silver emblem.
    p.Draw([&](vec2 q) { return P::Box(q, c + vec2(0, 8), vec2(54, 44), 26); }, Grey(0.13f));
    // A box with one 5 pixels smaller on each side cut out, which leaves a border along the edge
    // of the hub.
    p.Draw([&](vec2 q) { return P::Subtract(P::Box(q, c + vec2(0, 8), vec2(54, 44), 26), P::Box(q, c + vec2(0, 8), vec2(49, 39), 22)); },
           Grey(0.32f));
    // The emblem spans y 151 to 185, and its shade falls from 0.85 to 0.5 over those 34 pixels.
    p.Draw([&](vec2 q) { return P::Circle(q, c + vec2(0, 8), 17); },
           [&](vec2 q) { return Grey(0.85f - 0.35f * (q.y - (c.y - 9.0f)) / 34.0f); });
    p.Draw([&](vec2 q) { return P::Ring(q, c + vec2(0, 8), 9, 12); }, Grey(0.45f));
    Register("controls/wheel", p);
}

// Ribbed steel pedal of the given size with `ribs` rubber strips.
void Pedal(const std::string& id, int w, int h, int ribs) {
    P p(w, h);
    const vec2 c(static_cast<float>(w) / 2, static_cast<float>(h) / 2);
    // The margin of 6 pixels leaves room for the shadow, which is moved by 2 and 4.
    const vec2 half = c - vec2(6, 6);
    p.Draw([&](vec2 q) { return P::Box(q, c + vec2(2, 4), half, 20); }, Grey(0.0f, 0.4f));
    p.Draw([&](vec2 q) { return P::Box(q, c, half, 20); }, Grey(0.2f));
    p.Draw([&](vec2 q) { return P::Box(q, c, half - vec2(5, 5), 16); },
           [&](vec2 q) {
               const float t = q.y / static_cast<float>(h);
               return P::Mix(vec4(0.86f, 0.87f, 0.9f, 1), vec4(0.5f, 0.52f, 0.56f, 1), t);
           });
    const float top = 22.0f, bottom = static_cast<float>(h) - 22.0f;
    // Each rib sits in the middle of an equal share of the height between the margins. The brake
    // pedal, 160 high with 5 ribs, has a step of 116 / 5 = 23.2 and its first rib at 22 + 11.6 =
    // 33.6.
    const float step = (bottom - top) / static_cast<float>(ribs);
    for (int i = 0; i < ribs; ++i) {
        const float y = top + step * (static_cast<float>(i) + 0.5f);
        const vec2 rib(c.x, y);
        // At most 7 pixels to each side, and less when the ribs are close, so that gaps remain
        // between them.
        const vec2 ribHalf(half.x - 16.0f, std::min(7.0f, step * 0.3f));
        p.Draw([&](vec2 q) { return P::Box(q, rib, ribHalf, ribHalf.y); }, Grey(0.14f));
        // A highlight on the upper half of the rib: for a half height of 7 it reaches from about 6
        // to 0.4 pixels above the middle.
        p.Draw([&](vec2 q) { return P::Box(q, rib - vec2(0, ribHalf.y * 0.45f), ribHalf - vec2(2, ribHalf.y * 0.6f), 2); },
               Grey(0.3f));
    }
    Register(id, p);
}

void Arrows() {
    P p(180, 180);
    const vec2 c(90, 90);
    p.Draw([&](vec2 q) { return P::Circle(q, c, 86); }, Grey(0.05f, 0.35f));
    p.Draw([&](vec2 q) { return P::Ring(q, c, 79, 86); }, Grey(1.0f, 0.85f));
    // Subtracting from the distance grows the triangle by 6 pixels and rounds its corners.
    p.Draw([&](vec2 q) { return P::Polygon(q, {vec2(46, 90), vec2(112, 48), vec2(112, 132)}) - 6.0f; }, Grey(1.0f, 0.95f));
    Register("controls/arrow_left", p);
    // Flips the canvas itself, so the left arrow has to be registered before this.
    p.FlipHorizontally();
    Register("controls/arrow_right", p);
}

void Signals() {
    P p(100, 72);
    p.Draw(
        [&](vec2 q) {
            const float head = P::Polygon(q, {vec2(8, 36), vec2(46, 6), vec2(46, 66)}) - 2.0f;
            // The shaft starts at x = 40 and the head ends at 46, so they overlap and no gap
            // shows.
            const float shaft = P::Box(q, vec2(67, 36), vec2(27, 12), 3);
            return P::Union({head, shaft});
        },
        Grey(1.0f));
    Register("controls/signal_left", p);
    p.FlipHorizontally();
    Register("controls/signal_right", p);
}

void Hazard() {
    P p(100, 100);
    const vec2 c(50, 50);
    p.Draw([&](vec2 q) { return P::Box(q, c, vec2(46, 46), 18); }, Grey(0.1f, 0.8f));
    const auto outline = [&](vec2 q, float scale, float width) {
        const vec2 a = c + vec2(0, -30) * scale, b = c + vec2(33, 26) * scale, d = c + vec2(-33, 26) * scale;
        // Taking the absolute distance turns the filled triangle into a band along its edge,
        // `width` pixels to each side: 8 pixels thick for the outer triangle and 6 for the inner
        // one. The scale works about the centre `c`.
        return std::abs(P::Polygon(q, {a, b, d}) - 2.0f) - width;
    };
    p.Draw([&](vec2 q) { return outline(q, 1.0f, 4.0f); }, vec4(0.95f, 0.2f, 0.15f, 1));
    p.Draw([&](vec2 q) { return outline(q, 0.45f, 3.0f); }, vec4(0.95f, 0.2f, 0.15f, 1));
    Register("controls/hazard", p);
}

void Knob() {
    P p(96, 96);
    const vec2 c(48, 46);
    p.Draw([&](vec2 q) { return P::Circle(q, c + vec2(2, 4), 42); }, Grey(0.0f, 0.45f));
    p.Draw([&](vec2 q) { return P::Circle(q, c, 41); },
           [&](vec2 q) {
               // A highlight up and to the left of the middle that fades out over 46 pixels.
               // Squaring it below keeps the bright part small: the shade goes from 0.54 at its
               // centre to 0.04.
               const float spot = std::clamp(1.0f - glm::length(q - (c + vec2(-14, -16))) / 46.0f, 0.0f, 1.0f);
               return Grey(0.04f + 0.5f * spot * spot);
           });
    p.Draw([&](vec2 q) { return P::Ring(q, c, 38, 41); }, Grey(0.0f, 0.6f));
    Register("controls/knob", p);
}

void Stalk() {
    P p(160, 44);
    p.Draw([&](vec2 q) { return P::Segment(q, vec2(16, 24), vec2(136, 24), 12); }, Grey(0.0f, 0.35f));
    // The shade follows the height of the rod, from 0.32 at y = 11 to 0.14 at y = 33.
    p.Draw([&](vec2 q) { return P::Segment(q, vec2(14, 22), vec2(134, 22), 11); },
           [&](vec2 q) { return Grey(0.32f - 0.18f * (q.y - 11.0f) / 22.0f); });
    p.Draw([&](vec2 q) { return P::Segment(q, vec2(12, 22), vec2(40, 22), 13); },
           [&](vec2 q) { return Grey(0.45f - 0.25f * (q.y - 9.0f) / 26.0f); });
    // Ridges at x = 20, 28 and 36, all within the thicker collar drawn just before.
    for (int i = 0; i < 3; ++i) {
        const float x = 20.0f + 8.0f * static_cast<float>(i);
        p.Draw([&](vec2 q) { return P::Segment(q, vec2(x, 13), vec2(x, 31), 1.2f); }, Grey(0.15f));
    }
    p.Draw([&](vec2 q) { return P::Circle(q, vec2(140, 22), 19); }, Grey(0.1f));
    p.Draw([&](vec2 q) { return P::Circle(q, vec2(140, 22), 8); }, Grey(0.35f));
    Register("controls/stalk", p);
}

void Glass(const std::string& id, int w, int h) {
    P p(w, h);
    const vec2 c(static_cast<float>(w) / 2, static_cast<float>(h) / 2);
    // The half size equals the centre, so the glass reaches all four edges and only the rounded
    // corners stay open.
    p.Draw([&](vec2 q) { return P::Box(q, c, c, 12); },
           [&](vec2 q) {
               const float t = q.y / static_cast<float>(h);
               vec4 col = P::Mix(vec4(0.36f, 0.42f, 0.5f, 1), vec4(0.13f, 0.15f, 0.19f, 1), t);
               // A soft diagonal glint.
               const float band = std::abs((q.x - 0.6f * static_cast<float>(w)) + (q.y - c.y) * 1.2f);
               // Strongest on the slanted line and gone 18 pixels to either side of it. On the 300
               // by 86 glass the line passes x = 180 at mid height and about 232 at the top edge.
               // The added alpha is 0, so the glass stays opaque.
               col += vec4(0.14f, 0.14f, 0.14f, 0) * std::clamp(1.0f - band / 18.0f, 0.0f, 1.0f);
               return col;
           });
    Register(id, p);
}

void Eye() {
    P p(80, 80);
    const vec2 c(40, 40);
    const auto almond = [&](vec2 q) {
        // The overlap of two circles of radius 40, with centres 26 below and above the middle: 14
        // pixels high to each side and about 30 wide.
        return std::max(P::Circle(q, c + vec2(0, 26), 40), P::Circle(q, c + vec2(0, -26), 40));
    };
    p.Draw([&](vec2 q) { return P::Circle(q, c, 38); }, Grey(0.05f, 0.55f));
    p.Draw([&](vec2 q) { return std::abs(almond(q)) - 2.5f; }, Grey(1.0f));
    p.Draw([&](vec2 q) { return P::Circle(q, c, 9); }, Grey(1.0f));
    Register("controls/eye", p);
}

void Hide() {
    P p(80, 80);
    const vec2 c(40, 40);
    p.Draw([&](vec2 q) { return P::Circle(q, c, 38); }, Grey(0.05f, 0.55f));
    p.Draw([&](vec2 q) { return P::Ring(q, c, 20, 26); }, Grey(1.0f));
    p.Draw([&](vec2 q) { return P::Union({P::Segment(q, c, c + vec2(-20, 0), 3.5f), P::Segment(q, c, c + vec2(20, 0), 3.5f)}); },
           Grey(1.0f));
    // Drawn last so that the slash lies over the ring and the bar.
    p.Draw([&](vec2 q) { return P::Segment(q, c + vec2(-24, -24), c + vec2(24, 24), 4); }, vec4(0.95f, 0.25f, 0.2f, 1));
    Register("controls/hide", p);
}

void MirrorPlaceholders() {
    for (const char* id : {"mirror/rear", "mirror/left", "mirror/right"}) {
        P p(4, 4);
        // A constant negative distance counts as inside everywhere, so the whole canvas gets the
        // flat colour.
        p.Draw([](vec2) { return -1.0f; }, vec4(0.15f, 0.17f, 0.2f, 1));
        Register(id, p);
    }
}
void PaintAll() {
    static bool painted = false;
    if (painted) return;
    // Set before the painting, so a call that arrives while it is under way returns at once.
    painted = true;
    Wheel();
    Pedal("controls/pedal_gas", 130, 250, 7);
    Pedal("controls/pedal_brake", 220, 160, 5);
    Arrows();
    Signals();
    Hazard();
    Knob();
    Stalk();
    Glass("controls/glass_rear", 300, 86);
    Glass("controls/glass_wing", 150, 76);
    Eye();
    Hide();
    MirrorPlaceholders();
}
}  // namespace

void ControlSprites::RegisterAll() {
    // Painted together the first time any of them is looked up (a screen that draws the controls),
    // once per run: a headless level run never paints them.
    static bool done = false;
    if (done) return;
    done = true;
    // Has to match the ids that the painters register: one that is missing here would not start
    // the painting when it is looked up first.
    static const char* const kIds[] = {
        "controls/wheel",      "controls/pedal_gas",   "controls/pedal_brake",  "controls/arrow_left",
        "controls/arrow_right", "controls/signal_left", "controls/signal_right", "controls/hazard",
        "controls/knob",       "controls/stalk",       "controls/glass_rear",   "controls/glass_wing",
        "controls/eye",        "controls/hide",        "mirror/rear",           "mirror/left",
        "mirror/right"};
    for (const char* id : kIds) engine::ui::SpriteRegistry::RegisterOnDemand(id, PaintAll);
}
