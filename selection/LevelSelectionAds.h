#pragma once
// LevelSelectionAds: the level screen's way to the ad controller (ILevelSelectionAds in the
// loaded scenes). Without one the request behaves as an interstitial that failed to load: the
// screen carries on at once.

#include <functional>

#include "selection/ILevelSelectionAds.h"

namespace Script::LicenseLevel {

class LevelSelectionAds {
public:
    LevelSelectionAds() = delete;

    // The ad controller, or null.
    static ILevelSelectionAds* Find();
    // Runs `done` once after the interstitial chance, whatever its outcome.
    static void BackToLevelsAd(std::function<void()> done);
};

}  // namespace Script::LicenseLevel
