#pragma once
// MenuIcons: the pictures the menus add to the in-level screen icons (ScreenIcons), drawn by code
// into the sprite registry: a play triangle, a settings cog, and the "off" states of the music and
// sound buttons — the screen icons struck through by a diagonal bar, with a clear gap on both
// sides of the bar so it reads at small sizes. White on transparent (an Image's colour tints
// them), 128 x 128 pixels like the screen icons. A menu scene that names these ids carries a
// MenuIcons component; waking draws them (and the screen icons).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class MenuIcons : public engine::Component {
public:
    static constexpr const char* kPlay = "menu/play";
    static constexpr const char* kSettings = "menu/settings";
    static constexpr const char* kMusicOff = "menu/music-off";
    static constexpr const char* kSoundOff = "menu/sound-off";

    // Registers the icons; false (logged) when a screen icon they are made from is missing.
    static bool Register();
    // `base` struck through, as a new sprite `id`.
    static bool RegisterStruckThrough(const std::string& base, const std::string& id);

    void Awake() override;

    static void Describe(engine::Fields<MenuIcons>&) {}
};
