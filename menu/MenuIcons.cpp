#include "menu/MenuIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/ScreenIcons.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/SdfPainter.h"
#include "engine/ui/SpriteRegistry.h"

namespace {

using glm::vec2;
using P = engine::ui::SdfPainter;

constexpr int kSize = ScreenIcons::kSize;
constexpr float kPi = 3.14159265358979f;
constexpr glm::vec4 kWhite{1, 1, 1, 1};

// A play triangle pointing right, its corners rounded.
std::vector<std::uint8_t> PlayIcon() {
    P painter(kSize, kSize);
    painter.Draw([](vec2 p) { return P::Polygon(p, {{40, 30}, {100, 64}, {40, 98}}) - 7.0f; }, kWhite);
    return painter.Rgba();
}

// A cog: eight teeth around a ring with a hole.
std::vector<std::uint8_t> SettingsIcon() {
    P painter(kSize, kSize);
    const vec2 c(64, 64);
    painter.Draw(
        [&](vec2 p) {
            float d = P::Circle(p, c, 36.0f);
            for (int i = 0; i < 8; ++i) {
                const float deg = static_cast<float>(i) * 45.0f;
                const float a = deg * kPi / 180.0f;
                const vec2 at = c + vec2(std::cos(a), std::sin(a)) * 42.0f;
                d = P::Union({d, P::Box(p, at, {10.0f, 9.0f}, 0.0f, deg) - 2.0f});
            }
            return P::Subtract(d, P::Circle(p, c, 15.0f));
        },
        kWhite);
    return painter.Rgba();
}

// `source` struck through corner to corner, top left to bottom right, inset by 16 % of the size.
std::vector<std::uint8_t> StruckThrough(const engine::ui::Sprite& source) {
    P painter(source.width, source.height, source.rgba);
    const float s = static_cast<float>(std::min(source.width, source.height));
    const vec2 a(s * 0.16f), b(s * 0.84f);
    const float bar = s * 0.055f;  // half the bar's width
    const float gap = s * 0.05f;   // clear band on each side
    painter.Erase([&](vec2 p) { return P::Segment(p, a, b, bar + gap); });
    painter.Draw([&](vec2 p) { return P::Segment(p, a, b, bar); }, kWhite);
    return painter.Rgba();
}

// The sprite `base`, or nullptr (logged) when it is missing or empty.
std::shared_ptr<const engine::ui::Sprite> FindBase(const std::string& base, const std::string& id) {
    auto source = engine::ui::SpriteRegistry::Find(base);
    if (source && source->width > 0 && source->height > 0) return source;
    engine::Log::Error("MenuIcons: the icon '{}' is missing, so '{}' cannot be drawn", base, id);
    return nullptr;
}

// Registers `base` struck through as `id`, to be drawn the first time it is looked up, once per
// process (`drawn` keeps it): the screen icons it is made from never change once drawn.
bool RegisterOffIcon(const char* base, const char* id, std::vector<std::uint8_t>& drawn) {
    if (drawn.empty() && !engine::ui::SpriteRegistry::Known(base)) {
        engine::Log::Error("MenuIcons: the icon '{}' is missing, so '{}' cannot be drawn", base, id);
        return false;
    }
    engine::ui::SpriteRegistry::RegisterOnDemand(id, [base, id, &drawn] {
        if (drawn.empty()) {
            const auto source = FindBase(base, id);
            if (!source) return;
            drawn = StruckThrough(*source);
        }
        engine::ui::SpriteRegistry::Register(id, kSize, kSize, drawn);
    });
    return true;
}

// Registers a picture to be drawn the first time it is looked up, once per process.
void RegisterDrawn(const char* id, std::vector<std::uint8_t> (*paint)(), std::vector<std::uint8_t>& drawn) {
    engine::ui::SpriteRegistry::RegisterOnDemand(id, [id, paint, &drawn] {
        if (drawn.empty()) drawn = paint();
        engine::ui::SpriteRegistry::Register(id, kSize, kSize, drawn);
    });
}

}  // namespace

bool MenuIcons::RegisterStruckThrough(const std::string& base, const std::string& id) {
    const auto source = FindBase(base, id);
    if (!source) return false;
    return engine::ui::SpriteRegistry::Register(id, source->width, source->height, StruckThrough(*source));
}

bool MenuIcons::Register() {
    ScreenIcons::Register();
    // Registered on every call, so the icons come back after the registry has been cleared; each
    // is drawn when first looked up.
    static std::vector<std::uint8_t> play, settings, musicOff, soundOff;
    RegisterDrawn(kPlay, PlayIcon, play);
    RegisterDrawn(kSettings, SettingsIcon, settings);
    const bool music = RegisterOffIcon(ScreenIcons::kMusic, kMusicOff, musicOff);
    const bool sound = RegisterOffIcon(ScreenIcons::kSound, kSoundOff, soundOff);
    return music && sound;
}

void MenuIcons::Awake() {
    Register();
}

ZEN_COMPONENT(MenuIcons);
