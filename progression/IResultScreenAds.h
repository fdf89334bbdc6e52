#pragma once
// The ad requests of the level result screens, as the ad controller will serve them: an
// interstitial on the way out of a result screen, the rewarded ad that pays for a continue from
// the last checkpoint, and the interstitial settings the result screens change. The ad
// controller implements it; ResultScreenAds finds it in the loaded scenes and, while there is
// none, answers every request as an ad that failed to load.

#include <functional>

#include "engine/core/Event.h"

namespace Script::LicenseLevel {

class IResultScreenAds {
public:
    virtual ~IResultScreenAds() = default;

    // Raised when a rewarded continue ad ends: true when it was watched to the end.
    virtual engine::Event<bool>& RewardedAdWatched() = 0;
    virtual bool IsRewardedAdAvailable() const = 0;
    // Shows the continue rewarded ad; the outcome comes through RewardedAdWatched (nothing comes
    // when it fails to load).
    virtual void ShowContinueRewardedAd() = 0;
    // Maybe shows an interstitial; `done` runs once, when it closes or fails to load.
    virtual void ShowInterstitial(std::function<void()> done) = 0;
    // The next interstitial chance is skipped once.
    virtual void SkipNextInterstitial() = 0;
    // Interstitials as image ads (true) or video ads (false).
    virtual void UseImageInterstitials(bool image) = 0;
    // A level was passed (the ad rules count them).
    virtual void CountLevelSuccess() = 0;
};

}  // namespace Script::LicenseLevel
