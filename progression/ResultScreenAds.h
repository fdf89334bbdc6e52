#pragma once
// ResultScreenAds: the result screens' way to the ad controller (IResultScreenAds in the loaded
// scenes). Without one every request behaves as an ad that failed to load: an interstitial
// request finishes at once, no rewarded ad is available and none is ever watched, and the
// settings calls do nothing.

#include <functional>

#include "progression/IResultScreenAds.h"

namespace Script::LicenseLevel {

class ResultScreenAds {
public:
    ResultScreenAds() = delete;

    // The ad controller, or null.
    static IResultScreenAds* Find();

    static bool IsRewardedAdAvailable();
    static void ShowContinueRewardedAd();
    static void ShowInterstitial(std::function<void()> done);
    static void SkipNextInterstitial();
    static void UseImageInterstitials(bool image);
    static void CountLevelSuccess();
};

}  // namespace Script::LicenseLevel
