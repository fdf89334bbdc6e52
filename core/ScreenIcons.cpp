#include "core/ScreenIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include <glm/glm.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/SdfPainter.h"
#include "engine/ui/SpriteRegistry.h"

// Every icon is a signed distance field (pixels, negative inside) in a y-down 128 x 128 pixel
// space, turned into coverage with a one-pixel ramp. Distance fields compose by min (union) and
// max (intersection, cut-out), and give anti-aliased edges for free; drawing them once at start-up
// costs about a millisecond per icon.

namespace {

using glm::vec2;
using P = engine::ui::SdfPainter;

constexpr float kPi = 3.14159265358979f;
constexpr float kSize = static_cast<float>(ScreenIcons::kSize);
const vec2 kCentre{kSize * 0.5f, kSize * 0.5f};

float Radians(float degrees) {
    return degrees * kPi / 180.0f;
}

// A ring of `thickness` around the circle of radius r.
float Band(vec2 p, vec2 c, float r, float thickness) {
    return P::Ring(p, c, r - thickness * 0.5f, r + thickness * 0.5f);
}

// The outline of a box: a band of `thickness` along its edge.
float BoxOutline(vec2 p, vec2 c, vec2 half, float radius, float thickness, float degrees = 0.0f) {
    return std::abs(P::Box(p, c, half - vec2(thickness * 0.5f), radius, degrees)) - thickness * 0.5f;
}

// A part of a ring from angle `from` to `to` (degrees, clockwise on screen from the +x axis), with
// round ends.
float Arc(vec2 p, vec2 c, float r, float thickness, float from, float to) {
    const vec2 d = p - c;
    float angle = std::atan2(d.y, d.x) * 180.0f / kPi;
    while (angle < from) angle += 360.0f;
    if (angle <= to) return Band(p, c, r, thickness);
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
    return P::Polygon(p, StarPoints(c, outer, outer * 0.5f)) - round;
}

constexpr glm::vec4 kWhite{1, 1, 1, 1};

// --- the icons -----------------------------------------------------------------------------

const vec2 kStarCentre{64.0f, 68.0f};

float StarRim(vec2 p) {
    return Star(p, kStarCentre, 56.0f, 7.0f);
}

void DrawStar(P& r) {
    r.Draw(StarRim, {0.78f, 0.42f, 0.04f, 1});
    const P::Shape fill = [](vec2 p) { return StarRim(p) + 6.0f; };
    r.Draw(fill, {1.0f, 0.78f, 0.12f, 1});
    // Light falls from the upper left: the upper-left half of the face is brighter.
    const vec2 n = glm::normalize(vec2(1.0f, 1.3f));
    r.Draw([&](vec2 p) { return std::max(fill(p) + 4.0f, glm::dot(p - kStarCentre, n) + 2.0f); },
           {1.0f, 0.93f, 0.50f, 0.85f});
}

float Pause(vec2 p) {
    return P::Union({P::Box(p, {44, 64}, {13, 40}, 7), P::Box(p, {84, 64}, {13, 40}, 7)});
}

float Clock(vec2 p) {
    return P::Union({Band(p, kCentre, 48, 13), P::Segment(p, kCentre, {64, 34}, 6.5f),
                     P::Segment(p, kCentre, {88, 64}, 6.5f)});
}

float Timer(vec2 p) {
    // A stopwatch: dial, crown and one hand.
    const vec2 c{64, 72};
    return P::Union({Band(p, c, 42, 12), P::Box(p, {64, 18}, {14, 7}, 4),
                     P::Segment(p, {64, 22}, {64, 32}, 5), P::Segment(p, c, {64, 46}, 6.5f),
                     P::Circle(p, c, 8)});
}

float Restart(vec2 p) {
    // Three quarters of a ring, open at the upper right, ending in an arrow head.
    const float ring = Arc(p, kCentre, 40, 14, -30.0f, 250.0f);
    const float head = P::Polygon(p, {{88, 10}, {112, 52}, {66, 50}});
    return P::Union({ring, head});
}

float List(vec2 p) {
    float d = 1e9f;
    for (float y : {36.0f, 64.0f, 92.0f})
        d = P::Union({d, P::Circle(p, {26, y}, 9), P::Segment(p, {50, y}, {108, y}, 7.5f)});
    return d;
}

float Next(vec2 p) {
    // A rounded play triangle with a bar behind it: "go on to the next one".
    const float tri = P::Polygon(p, {{30, 24}, {92, 64}, {30, 104}}) - 6.0f;
    return P::Union({tri, P::Box(p, {104, 64}, {8, 38}, 6)});
}

float PlayAd(vec2 p) {
    // A screen with a play triangle: "watch a video".
    const float screen = BoxOutline(p, kCentre, {56, 42}, 12, 11);
    const float tri = P::Polygon(p, {{52, 42}, {84, 64}, {52, 86}}) - 3.0f;
    return P::Union({screen, tri});
}

float Cross(vec2 p) {
    return P::Union({P::Segment(p, {34, 34}, {94, 94}, 11), P::Segment(p, {94, 34}, {34, 94}, 11)});
}

float Check(vec2 p) {
    return P::Union({P::Segment(p, {28, 66}, {54, 92}, 11), P::Segment(p, {54, 92}, {102, 38}, 11)});
}

float Info(vec2 p) {
    const float disc = P::Circle(p, kCentre, 60);
    const float letter = P::Union({P::Circle(p, {64, 34}, 9), P::Segment(p, {64, 56}, {64, 96}, 8)});
    return P::Subtract(disc, letter);
}

float Alert(vec2 p) {
    const float tri = P::Polygon(p, {{64, 14}, {118, 110}, {10, 110}}) - 6.0f;
    const float mark = P::Union({P::Segment(p, {64, 46}, {64, 78}, 7), P::Circle(p, {64, 96}, 8)});
    return P::Subtract(tri, mark);
}

float SteerWheel(vec2 p) {
    return P::Union({Band(p, kCentre, 50, 13), P::Circle(p, kCentre, 15), P::Segment(p, kCentre, {16, 64}, 7),
                     P::Segment(p, kCentre, {112, 64}, 7), P::Segment(p, kCentre, {64, 112}, 7)});
}

float SteerButtons(vec2 p) {
    const float left =
        P::Subtract(P::Box(p, {34, 64}, {26, 34}, 10), P::Polygon(p, {{46, 46}, {22, 64}, {46, 82}}));
    const float right =
        P::Subtract(P::Box(p, {94, 64}, {26, 34}, 10), P::Polygon(p, {{82, 46}, {106, 64}, {82, 82}}));
    return P::Union({left, right});
}

float SteerTilt(vec2 p) {
    // A phone turned a little, with motion arcs on either side.
    const float phone = BoxOutline(p, kCentre, {26, 44}, 8, 9, 24.0f);
    const float button =
        P::Circle(p, kCentre + vec2(std::sin(Radians(-24.0f)), std::cos(Radians(-24.0f))) * 32.0f, 5);
    const float arcs =
        P::Union({Arc(p, kCentre, 58, 7, 195.0f, 235.0f), Arc(p, kCentre, 58, 7, 15.0f, 55.0f)});
    return P::Union({phone, button, arcs});
}

// The on-screen control layout: the steering on one side, the pedals on the other.
float Hands(vec2 p, bool steeringLeft) {
    const float screen = BoxOutline(p, kCentre, {58, 40}, 10, 8);
    const float wheelX = steeringLeft ? 38.0f : 90.0f;
    const float pedalX = steeringLeft ? 86.0f : 30.0f;
    const float wheel = Band(p, {wheelX, 76}, 14, 7);
    const float pedals =
        P::Union({P::Box(p, {pedalX, 80}, {5, 12}, 3), P::Box(p, {pedalX + 14, 76}, {5, 16}, 3)});
    return P::Union({screen, wheel, pedals});
}

float GearManual(vec2 p) {
    float d = P::Segment(p, {32, 64}, {96, 64}, 6);
    for (float x : {32.0f, 64.0f, 96.0f})
        d = P::Union(
            {d, P::Segment(p, {x, 32}, {x, 96}, 6), P::Circle(p, {x, 26}, 11), P::Circle(p, {x, 102}, 11)});
    return d;
}

float GearAuto(vec2 p) {
    const float letter = P::Union({P::Segment(p, {42, 98}, {64, 32}, 8), P::Segment(p, {64, 32}, {86, 98}, 8),
                                   P::Segment(p, {52, 74}, {76, 74}, 7)});
    return P::Union({Band(p, kCentre, 56, 9), letter});
}

float Music(vec2 p) {
    // Two beamed notes.
    return P::Union({P::Circle(p, {40, 96}, 15), P::Circle(p, {92, 86}, 15),
                     P::Segment(p, {53, 96}, {53, 30}, 6), P::Segment(p, {105, 86}, {105, 20}, 6),
                     P::Polygon(p, {{48, 24}, {110, 12}, {110, 32}, {48, 44}})});
}

float Sound(vec2 p) {
    const float speaker = P::Polygon(p, {{14, 48}, {38, 48}, {66, 22}, {66, 106}, {38, 80}, {14, 80}}) - 3.0f;
    const float waves =
        P::Union({Arc(p, {62, 64}, 24, 9, -45.0f, 45.0f), Arc(p, {62, 64}, 46, 9, -50.0f, 50.0f)});
    return P::Union({speaker, waves});
}

using Painter = std::function<void(P&)>;

Painter Mask(float (*shape)(vec2)) {
    return [shape](P& r) { r.Draw(shape, kWhite); };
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
        {ScreenIcons::kHandLeft, [](P& r) { r.Draw([](vec2 p) { return Hands(p, true); }, kWhite); }},
        {ScreenIcons::kHandRight, [](P& r) { r.Draw([](vec2 p) { return Hands(p, false); }, kWhite); }},
        {ScreenIcons::kGearManual, Mask(GearManual)},
        {ScreenIcons::kGearAuto, Mask(GearAuto)},
        {ScreenIcons::kMusic, Mask(Music)},
        {ScreenIcons::kSound, Mask(Sound)},
    };
    return icons;
}

}  // namespace

void ScreenIcons::Register() {
    // Each icon is drawn the first time something looks it up (a screen that shows it), once per
    // process; a headless run draws none. They are registered again whenever the registry changed
    // since the last registration, so the icons come back after it has been cleared. The in-level
    // screens waking one after another in a scene load find them registered and do nothing.
    static std::optional<std::uint64_t> registeredAt;
    if (registeredAt == engine::ui::SpriteRegistry::generation()) return;
    const auto& icons = Icons();
    static std::vector<std::vector<std::uint8_t>> drawn(icons.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const std::string id = icons[i].first;
        if (engine::ui::SpriteRegistry::Known(id) && registeredAt) continue;  // still there
        engine::ui::SpriteRegistry::RegisterOnDemand(id, [i, id] {
            if (drawn[i].empty()) {
                P raster(kSize, kSize);
                Icons()[i].second(raster);
                drawn[i] = raster.Rgba();
            }
            engine::ui::SpriteRegistry::Register(id, kSize, kSize, drawn[i]);
        });
    }
    registeredAt = engine::ui::SpriteRegistry::generation();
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
