#include "core/ScreenIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

#include <glm/glm.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/SpriteRegistry.h"

// Every icon is a signed distance field (pixels, negative inside) in a y-down 128 x 128 pixel
// space, turned into coverage with a one-pixel ramp. Distance fields compose by min (union) and
// max (intersection, cut-out), and give anti-aliased edges for free; drawing them once at start-up
// costs about a millisecond per icon.

namespace {

using glm::vec2;
using Sdf = std::function<float(vec2)>;

constexpr float kPi = 3.14159265358979f;
constexpr float kSize = static_cast<float>(ScreenIcons::kSize);
const vec2 kCentre{kSize * 0.5f, kSize * 0.5f};

float Radians(float degrees) {
    return degrees * kPi / 180.0f;
}

// --- primitive distances -------------------------------------------------------------------

float Circle(vec2 p, vec2 c, float r) {
    return glm::length(p - c) - r;
}

float Ring(vec2 p, vec2 c, float r, float thickness) {
    return std::abs(glm::length(p - c) - r) - thickness * 0.5f;
}

// A capsule: the segment a-b thickened by r.
float Segment(vec2 p, vec2 a, vec2 b, float r) {
    const vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}

// A box of half size `half` around c with corners rounded by `radius`, turned by `degrees`.
float Box(vec2 p, vec2 c, vec2 half, float radius, float degrees = 0.0f) {
    const float a = Radians(degrees);
    const vec2 d = p - c;
    const vec2 local{d.x * std::cos(a) + d.y * std::sin(a), -d.x * std::sin(a) + d.y * std::cos(a)};
    const vec2 q = glm::abs(local) - half + vec2(radius);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// The outline of a box: a band of `thickness` along its edge.
float BoxOutline(vec2 p, vec2 c, vec2 half, float radius, float thickness, float degrees = 0.0f) {
    return std::abs(Box(p, c, half - vec2(thickness * 0.5f), radius, degrees)) - thickness * 0.5f;
}

// Any simple polygon (the even-odd rule decides the sign).
float Polygon(vec2 p, const std::vector<vec2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const vec2 e = v[j] - v[i];
        const vec2 w = p - v[i];
        const vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// A part of a ring from angle `from` to `to` (degrees, clockwise on screen from the +x axis), with
// round ends.
float Arc(vec2 p, vec2 c, float r, float thickness, float from, float to) {
    const vec2 d = p - c;
    float angle = std::atan2(d.y, d.x) * 180.0f / kPi;
    while (angle < from) angle += 360.0f;
    if (angle <= to) return Ring(p, c, r, thickness);
    const vec2 a = c + r * vec2(std::cos(Radians(from)), std::sin(Radians(from)));
    const vec2 b = c + r * vec2(std::cos(Radians(to)), std::sin(Radians(to)));
    return std::min(glm::length(p - a), glm::length(p - b)) - thickness * 0.5f;
}

std::vector<vec2> StarPoints(vec2 c, float outer, float inner) {
    std::vector<vec2> v;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = Radians(-90.0f + 36.0f * static_cast<float>(i));
        v.push_back(c + r * vec2(std::cos(a), std::sin(a)));
    }
    return v;
}

// A five-pointed star whose points reach `reach` from c, its corners rounded by `round`.
float Star(vec2 p, vec2 c, float reach, float round) {
    const float outer = reach - round;
    return Polygon(p, StarPoints(c, outer, outer * 0.5f)) - round;
}

float Union(std::initializer_list<float> ds) {
    return std::min(ds);
}

// `a` with `b` cut out of it.
float Cut(float a, float b) {
    return std::max(a, -b);
}

// --- raster --------------------------------------------------------------------------------

struct Colour {
    float r, g, b, a;
};

class Raster {
public:
    Raster() : px_(static_cast<std::size_t>(ScreenIcons::kSize * ScreenIcons::kSize)) {}

    // Lays `colour` over what is there, wherever the shape covers.
    void Paint(const Sdf& shape, Colour colour) {
        for (int y = 0; y < ScreenIcons::kSize; ++y)
            for (int x = 0; x < ScreenIcons::kSize; ++x) {
                const float d = shape(vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
                const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
                if (cover <= 0.0f) continue;
                Colour& dst = px_[static_cast<std::size_t>(y * ScreenIcons::kSize + x)];
                const float sa = colour.a * cover;
                const float oa = sa + dst.a * (1.0f - sa);
                if (oa <= 0.0f) continue;
                auto mix = [&](float s, float t) { return (s * sa + t * dst.a * (1.0f - sa)) / oa; };
                dst = {mix(colour.r, dst.r), mix(colour.g, dst.g), mix(colour.b, dst.b), oa};
            }
    }

    std::vector<std::uint8_t> Rgba() const {
        std::vector<std::uint8_t> out;
        out.reserve(px_.size() * 4);
        auto byte = [](float v) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        };
        for (const Colour& c : px_) {
            out.push_back(byte(c.r));
            out.push_back(byte(c.g));
            out.push_back(byte(c.b));
            out.push_back(byte(c.a));
        }
        return out;
    }

private:
    std::vector<Colour> px_;
};

constexpr Colour kWhite{1, 1, 1, 1};

// --- the icons -----------------------------------------------------------------------------

const vec2 kStarCentre{64.0f, 68.0f};

float StarRim(vec2 p) {
    return Star(p, kStarCentre, 56.0f, 7.0f);
}

void DrawStar(Raster& r) {
    r.Paint(StarRim, {0.78f, 0.42f, 0.04f, 1});
    const Sdf fill = [](vec2 p) { return StarRim(p) + 6.0f; };
    r.Paint(fill, {1.0f, 0.78f, 0.12f, 1});
    // Light falls from the upper left: the upper-left half of the face is brighter.
    const vec2 n = glm::normalize(vec2(1.0f, 1.3f));
    r.Paint([&](vec2 p) { return std::max(fill(p) + 4.0f, glm::dot(p - kStarCentre, n) + 2.0f); },
            {1.0f, 0.93f, 0.50f, 0.85f});
}

float Pause(vec2 p) {
    return Union({Box(p, {44, 64}, {13, 40}, 7), Box(p, {84, 64}, {13, 40}, 7)});
}

float Clock(vec2 p) {
    return Union(
        {Ring(p, kCentre, 48, 13), Segment(p, kCentre, {64, 34}, 6.5f), Segment(p, kCentre, {88, 64}, 6.5f)});
}

float Timer(vec2 p) {
    // A stopwatch: dial, crown and one hand.
    const vec2 c{64, 72};
    return Union({Ring(p, c, 42, 12), Box(p, {64, 18}, {14, 7}, 4), Segment(p, {64, 22}, {64, 32}, 5),
                  Segment(p, c, {64, 46}, 6.5f), Circle(p, c, 8)});
}

float Restart(vec2 p) {
    // Three quarters of a ring, open at the upper right, ending in an arrow head.
    const float ring = Arc(p, kCentre, 40, 14, -30.0f, 250.0f);
    const float head = Polygon(p, {{88, 10}, {112, 52}, {66, 50}});
    return Union({ring, head});
}

float List(vec2 p) {
    float d = 1e9f;
    for (float y : {36.0f, 64.0f, 92.0f})
        d = Union({d, Circle(p, {26, y}, 9), Segment(p, {50, y}, {108, y}, 7.5f)});
    return d;
}

float Next(vec2 p) {
    // A rounded play triangle with a bar behind it: "go on to the next one".
    const float tri = Polygon(p, {{30, 24}, {92, 64}, {30, 104}}) - 6.0f;
    return Union({tri, Box(p, {104, 64}, {8, 38}, 6)});
}

float PlayAd(vec2 p) {
    // A screen with a play triangle: "watch a video".
    const float screen = BoxOutline(p, kCentre, {56, 42}, 12, 11);
    const float tri = Polygon(p, {{52, 42}, {84, 64}, {52, 86}}) - 3.0f;
    return Union({screen, tri});
}

float Cross(vec2 p) {
    return Union({Segment(p, {34, 34}, {94, 94}, 11), Segment(p, {94, 34}, {34, 94}, 11)});
}

float Check(vec2 p) {
    return Union({Segment(p, {28, 66}, {54, 92}, 11), Segment(p, {54, 92}, {102, 38}, 11)});
}

float Info(vec2 p) {
    const float disc = Circle(p, kCentre, 60);
    const float letter = Union({Circle(p, {64, 34}, 9), Segment(p, {64, 56}, {64, 96}, 8)});
    return Cut(disc, letter);
}

float Alert(vec2 p) {
    const float tri = Polygon(p, {{64, 14}, {118, 110}, {10, 110}}) - 6.0f;
    const float mark = Union({Segment(p, {64, 46}, {64, 78}, 7), Circle(p, {64, 96}, 8)});
    return Cut(tri, mark);
}

float SteerWheel(vec2 p) {
    return Union({Ring(p, kCentre, 50, 13), Circle(p, kCentre, 15), Segment(p, kCentre, {16, 64}, 7),
                  Segment(p, kCentre, {112, 64}, 7), Segment(p, kCentre, {64, 112}, 7)});
}

float SteerButtons(vec2 p) {
    const float left = Cut(Box(p, {34, 64}, {26, 34}, 10), Polygon(p, {{46, 46}, {22, 64}, {46, 82}}));
    const float right = Cut(Box(p, {94, 64}, {26, 34}, 10), Polygon(p, {{82, 46}, {106, 64}, {82, 82}}));
    return Union({left, right});
}

float SteerTilt(vec2 p) {
    // A phone turned a little, with motion arcs on either side.
    const float phone = BoxOutline(p, kCentre, {26, 44}, 8, 9, 24.0f);
    const float button =
        Circle(p, kCentre + vec2(std::sin(Radians(-24.0f)), std::cos(Radians(-24.0f))) * 32.0f, 5);
    const float arcs = Union({Arc(p, kCentre, 58, 7, 195.0f, 235.0f), Arc(p, kCentre, 58, 7, 15.0f, 55.0f)});
    return Union({phone, button, arcs});
}

// The on-screen control layout: the steering on one side, the pedals on the other.
float Hands(vec2 p, bool steeringLeft) {
    const float screen = BoxOutline(p, kCentre, {58, 40}, 10, 8);
    const float wheelX = steeringLeft ? 38.0f : 90.0f;
    const float pedalX = steeringLeft ? 86.0f : 30.0f;
    const float wheel = Ring(p, {wheelX, 76}, 14, 7);
    const float pedals = Union({Box(p, {pedalX, 80}, {5, 12}, 3), Box(p, {pedalX + 14, 76}, {5, 16}, 3)});
    return Union({screen, wheel, pedals});
}

float GearManual(vec2 p) {
    float d = Segment(p, {32, 64}, {96, 64}, 6);
    for (float x : {32.0f, 64.0f, 96.0f})
        d = Union({d, Segment(p, {x, 32}, {x, 96}, 6), Circle(p, {x, 26}, 11), Circle(p, {x, 102}, 11)});
    return d;
}

float GearAuto(vec2 p) {
    const float letter = Union({Segment(p, {42, 98}, {64, 32}, 8), Segment(p, {64, 32}, {86, 98}, 8),
                                Segment(p, {52, 74}, {76, 74}, 7)});
    return Union({Ring(p, kCentre, 56, 9), letter});
}

float Music(vec2 p) {
    // Two beamed notes.
    return Union({Circle(p, {40, 96}, 15), Circle(p, {92, 86}, 15), Segment(p, {53, 96}, {53, 30}, 6),
                  Segment(p, {105, 86}, {105, 20}, 6),
                  Polygon(p, {{48, 24}, {110, 12}, {110, 32}, {48, 44}})});
}

float Sound(vec2 p) {
    const float speaker = Polygon(p, {{14, 48}, {38, 48}, {66, 22}, {66, 106}, {38, 80}, {14, 80}}) - 3.0f;
    const float waves =
        Union({Arc(p, {62, 64}, 24, 9, -45.0f, 45.0f), Arc(p, {62, 64}, 46, 9, -50.0f, 50.0f)});
    return Union({speaker, waves});
}

using Painter = std::function<void(Raster&)>;

Painter Mask(float (*shape)(vec2)) {
    return [shape](Raster& r) { r.Paint(shape, kWhite); };
}

const std::vector<std::pair<const char*, Painter>>& Icons() {
    static const std::vector<std::pair<const char*, Painter>> icons{
        {ScreenIcons::kStar, DrawStar},
        {ScreenIcons::kStarShape, Mask(StarRim)},
        {ScreenIcons::kPause, Mask(Pause)},
        {ScreenIcons::kClock, Mask(Clock)},
        {ScreenIcons::kRestart, Mask(Restart)},
        {ScreenIcons::kList, Mask(List)},
        {ScreenIcons::kNext, Mask(Next)},
        {ScreenIcons::kPlayAd, Mask(PlayAd)},
        {ScreenIcons::kCross, Mask(Cross)},
        {ScreenIcons::kCheck, Mask(Check)},
        {ScreenIcons::kInfo, Mask(Info)},
        {ScreenIcons::kAlert, Mask(Alert)},
        {ScreenIcons::kTimer, Mask(Timer)},
        {ScreenIcons::kSteerWheel, Mask(SteerWheel)},
        {ScreenIcons::kSteerButtons, Mask(SteerButtons)},
        {ScreenIcons::kSteerTilt, Mask(SteerTilt)},
        {ScreenIcons::kHandLeft, [](Raster& r) { r.Paint([](vec2 p) { return Hands(p, true); }, kWhite); }},
        {ScreenIcons::kHandRight, [](Raster& r) { r.Paint([](vec2 p) { return Hands(p, false); }, kWhite); }},
        {ScreenIcons::kGearManual, Mask(GearManual)},
        {ScreenIcons::kGearAuto, Mask(GearAuto)},
        {ScreenIcons::kMusic, Mask(Music)},
        {ScreenIcons::kSound, Mask(Sound)},
    };
    return icons;
}

}  // namespace

void ScreenIcons::Register() {
    // Drawn once; registered on every call, so the icons come back after the registry has been
    // cleared (copying the pixels is cheap next to drawing them).
    static const std::vector<std::vector<std::uint8_t>> drawn = [] {
        std::vector<std::vector<std::uint8_t>> out;
        for (const auto& icon : Icons()) {
            Raster raster;
            icon.second(raster);
            out.push_back(raster.Rgba());
        }
        return out;
    }();
    const auto& icons = Icons();
    for (std::size_t i = 0; i < icons.size(); ++i)
        engine::ui::SpriteRegistry::Register(icons[i].first, kSize, kSize, drawn[i]);
}

std::vector<std::string> ScreenIcons::Ids() {
    std::vector<std::string> ids;
    for (const auto& icon : Icons()) ids.emplace_back(icon.first);
    return ids;
}

void ScreenIcons::Awake() {
    Register();
}

void ScreenIcons::Describe(engine::Fields<ScreenIcons>&) {}

ZEN_COMPONENT(ScreenIcons);
