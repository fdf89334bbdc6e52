#pragma once
// ScreenIcons: the pictures of the in-level screens (rule notices, level clock, pause button,
// pause panel, result panels), drawn by code into the sprite registry, so the screens look
// finished without image files.
//
// A screen whose images name these ids carries a ScreenIcons component (on its root); the first
// one to wake draws and registers every icon, later ones register them again only when the
// registry changed meanwhile. Icons are 128 x 128 pixels, anti-aliased, white on transparent so
// an Image's colour tints them, except the star, which is gold with a darker rim and a light
// upper bevel (an Image colour of white shows it as drawn, black as an unlit silhouette).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class ScreenIcons : public engine::Component {
public:
    static constexpr int kSize = 128;

    static constexpr const char* kStar = "icons/star";             // gold star
    static constexpr const char* kStarShape = "icons/star-shape";  // white star, a little larger
    static constexpr const char* kPause = "icons/pause";
    static constexpr const char* kClock = "icons/clock";
    static constexpr const char* kRestart = "icons/restart";
    static constexpr const char* kList = "icons/list";
    static constexpr const char* kNext = "icons/next";
    static constexpr const char* kPlayAd = "icons/play-ad";
    static constexpr const char* kCross = "icons/cross";
    static constexpr const char* kCheck = "icons/check";
    static constexpr const char* kInfo = "icons/info";
    static constexpr const char* kAlert = "icons/alert";
    static constexpr const char* kTimer = "icons/timer";
    static constexpr const char* kSteerWheel = "icons/steer-wheel";
    static constexpr const char* kSteerButtons = "icons/steer-buttons";
    static constexpr const char* kSteerTilt = "icons/steer-tilt";
    static constexpr const char* kHandLeft = "icons/hand-left";
    static constexpr const char* kHandRight = "icons/hand-right";
    static constexpr const char* kGearManual = "icons/gear-manual";
    static constexpr const char* kGearAuto = "icons/gear-auto";
    static constexpr const char* kMusic = "icons/music";
    static constexpr const char* kSound = "icons/sound";

    // Registers every icon (drawn on the first call only; nothing to do while the registry is as
    // the last call left it).
    static void Register();
    // Every icon id, in drawing order.
    static std::vector<std::string> Ids();

    void Awake() override;

    static void Describe(engine::Fields<ScreenIcons>& f);
};
