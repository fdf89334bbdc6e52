#pragma once
// The ad request of the level-selection screen, as the ad controller will serve it: the chance of
// an interstitial when a level card is picked. The ad controller implements it; LevelSelectionAds
// finds it in the loaded scenes and, while there is none, answers as an ad that failed to load.

#include <functional>

namespace Script::LicenseLevel {

class ILevelSelectionAds {
public:
    virtual ~ILevelSelectionAds() = default;

    // Maybe shows the back-to-levels interstitial. `done` runs exactly once, whichever way the
    // request ends (closed, failed to load, or no ad due): the screen never waits forever.
    virtual void BackToLevelsAd(std::function<void()> done) = 0;
};

}  // namespace Script::LicenseLevel
