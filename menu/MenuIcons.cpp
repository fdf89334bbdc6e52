#include "menu/MenuIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "core/ScreenIcons.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/SpriteRegistry.h"

// Shapes are signed distances in pixels (negative inside) over a y-down pixel grid, turned into
// coverage with a one-pixel ramp, which anti-aliases every edge.

namespace {

using glm::vec2;
using Sdf = std::function<float(vec2)>;

constexpr int kSize = ScreenIcons::kSize;
constexpr float kPi = 3.14159265358979f;

float SegmentDistance(vec2 p, vec2 a, vec2 b) {
    const vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h);
}

// A convex polygon, corners given clockwise on screen.
float ConvexPolygon(vec2 p, const std::vector<vec2>& v) {
    float d = 1e9f;
    bool inside = true;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        d = std::min(d, SegmentDistance(p, v[j], v[i]));
        const vec2 e = v[i] - v[j], w = p - v[j];
        if (e.x * w.y - e.y * w.x < 0.0f) inside = false;
    }
    return inside ? -d : d;
}

float Box(vec2 p, vec2 centre, vec2 half, float degrees) {
    const float a = degrees * kPi / 180.0f;
    const vec2 d = p - centre;
    const vec2 local{d.x * std::cos(a) + d.y * std::sin(a), -d.x * std::sin(a) + d.y * std::cos(a)};
    const vec2 q = glm::abs(local) - half;
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f);
}

// Paints `shape` in white over the picture, or, with `clear`, makes it transparent there.
void Paint(std::vector<std::uint8_t>& rgba, int w, int h, const Sdf& shape, bool clear = false) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float cover = std::clamp(0.5f - shape(vec2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
            if (cover <= 0.0f) continue;
            std::uint8_t* px = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            const float a = px[3] / 255.0f;
            const float out = clear ? a * (1.0f - cover) : a * (1.0f - cover) + cover;
            if (!clear && out > 0.0f) {
                const float keep = a * (1.0f - cover) / out;  // share of the old colour
                for (int c = 0; c < 3; ++c)
                    px[c] = static_cast<std::uint8_t>(std::lround(px[c] * keep + 255.0f * (1.0f - keep)));
            }
            px[3] = static_cast<std::uint8_t>(std::lround(std::clamp(out, 0.0f, 1.0f) * 255.0f));
        }
}

std::vector<std::uint8_t> Blank() {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(kSize * kSize * 4), 0);
}

// A play triangle pointing right, its corners rounded.
std::vector<std::uint8_t> PlayIcon() {
    auto rgba = Blank();
    const std::vector<vec2> corners = {{40, 30}, {100, 64}, {40, 98}};
    Paint(rgba, kSize, kSize, [&](vec2 p) { return ConvexPolygon(p, corners) - 7.0f; });
    return rgba;
}

// A cog: eight teeth around a ring with a hole.
std::vector<std::uint8_t> SettingsIcon() {
    auto rgba = Blank();
    const vec2 c(64, 64);
    Paint(rgba, kSize, kSize, [&](vec2 p) {
        float d = glm::length(p - c) - 36.0f;
        for (int i = 0; i < 8; ++i) {
            const float deg = i * 45.0f;
            const float a = deg * kPi / 180.0f;
            const vec2 at = c + vec2(std::cos(a), std::sin(a)) * 42.0f;
            d = std::min(d, Box(p, at, {10.0f, 9.0f}, deg) - 2.0f);
        }
        return std::max(d, 15.0f - glm::length(p - c));
    });
    return rgba;
}

}  // namespace

bool MenuIcons::RegisterStruckThrough(const std::string& base, const std::string& id) {
    const auto source = engine::ui::SpriteRegistry::Find(base);
    if (!source || source->width <= 0 || source->height <= 0) {
        engine::Log::Error("MenuIcons: the icon '{}' is missing, so '{}' cannot be drawn", base, id);
        return false;
    }
    const int w = source->width, h = source->height;
    std::vector<std::uint8_t> rgba = source->rgba;
    // Corner to corner, top left to bottom right, inset by 16 % of the size.
    const float s = static_cast<float>(std::min(w, h));
    const vec2 a(s * 0.16f), b(s * 0.84f);
    const float bar = s * 0.055f;  // half the bar's width
    const float gap = s * 0.05f;   // clear band on each side
    Paint(
        rgba, w, h, [&](vec2 p) { return SegmentDistance(p, a, b) - bar - gap; }, true);
    Paint(rgba, w, h, [&](vec2 p) { return SegmentDistance(p, a, b) - bar; });
    return engine::ui::SpriteRegistry::Register(id, w, h, std::move(rgba));
}

bool MenuIcons::Register() {
    ScreenIcons::Register();
    static const std::vector<std::uint8_t> play = PlayIcon();
    static const std::vector<std::uint8_t> settings = SettingsIcon();
    engine::ui::SpriteRegistry::Register(kPlay, kSize, kSize, play);
    engine::ui::SpriteRegistry::Register(kSettings, kSize, kSize, settings);
    const bool music = RegisterStruckThrough(ScreenIcons::kMusic, kMusicOff);
    const bool sound = RegisterStruckThrough(ScreenIcons::kSound, kSoundOff);
    return music && sound;
}

void MenuIcons::Awake() {
    Register();
}

ZEN_COMPONENT(MenuIcons);
