#pragma once
// SimLevelAds: the ad controller of a `zentaro sim` level run. The input script's "Continue" is a
// player who watches the continue rewarded ad to the end, so that ad is always available and is
// watched the moment it is asked for; every interstitial fails to load, so the ways out of the
// result screens go straight on.
#include "engine/core/Component.h"
#include "progression/IResultScreenAds.h"

class SimLevelAds : public engine::Component, public Script::LicenseLevel::IResultScreenAds {
public:
    engine::Event<bool>& RewardedAdWatched() override { return watched_; }
    bool IsRewardedAdAvailable() const override { return true; }
    void ShowContinueRewardedAd() override { watched_.Raise(true); }
    void ShowInterstitial(std::function<void()> done) override {
        if (done) done();
    }
    void SkipNextInterstitial() override {}
    void UseImageInterstitials(bool) override {}
    void CountLevelSuccess() override {}

private:
    engine::Event<bool> watched_;
};
