#pragma once
// ShadowQuality: how the sun's cast shadows are drawn, a player's graphics setting.
//
//   Off   no shadow map (the soft patches under cars and trees stay)
//   Low   the cars cast (what moves: drawn with an interpolated pose), the scenery keeps its
//         soft patches; a 512² map fitted to the first 35 m of the view, one filtered look-up
//         per pixel: cheap enough for a software GPU, where every caster's vertices are worked
//         on the main thread
//   High  everything casts: a 2048² map over 70 m with four filtered look-ups (softer edges)

#include <optional>
#include <string_view>

namespace engine {

enum class ShadowQuality { Off = 0, Low = 1, High = 2 };

// "off", "low", "high".
const char* ShadowQualityName(ShadowQuality q);
// The quality of one of those names (exactly as written), or nothing.
std::optional<ShadowQuality> ParseShadowQuality(std::string_view name);

// The quality a stored setting asks for: one of the names, else (empty: the game's choice, or
// a value that is none of them) Low on a software renderer and High on a graphics card.
ShadowQuality ShadowQualityFromSetting(std::string_view stored, bool softwareRenderer);
// The next choice of the settings button: Off -> Low -> High -> Off.
ShadowQuality NextShadowQuality(ShadowQuality q);

struct ShadowSettings {
    int mapSize = 0;          ///< texels per side of the map
    float distance = 0.0f;    ///< metres of the view the map covers
    bool softEdges = false;   ///< four look-ups instead of one
    bool sceneryCasts = false;///< houses, trees and poles cast too, not only what moves
};
ShadowSettings SettingsFor(ShadowQuality q);

}  // namespace engine
