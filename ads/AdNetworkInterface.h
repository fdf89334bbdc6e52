#pragma once
// AdNetworkInterface: the base component of every ad-network adapter. The adapter raises the
// callbacks below; the ad controller subscribes to all thirteen and turns them into its own events.
// The operations without a body here are the ones every adapter must provide; the others answer
// "nothing loaded" or do nothing.

#include <string>

#include "ads/AdTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ReflectionFwd.h"

namespace GamePackages::Ads {

class AdNetworkInterface : public engine::Component {
public:
    AdNetworkTypeEnum adNetworkTypeEnum = AdNetworkTypeEnum::admob;  ///< set in content
    std::string AdNetwork() const { return NetworkName(adNetworkTypeEnum); }

    engine::Event<> OnInterstitialAdOpened;
    engine::Event<> OnInterstitialAdClosed;
    engine::Event<> OnInterstitialAdLoaded;
    engine::Event<std::string> OnInterstitialAdShowFailed;
    engine::Event<std::string> OnInterstitialAdLoadFailed;
    engine::Event<> OnBannerAdLoaded;
    engine::Event<> OnBannerAdFailedToLoad;
    engine::Event<bool> OnBannerBeingShown;
    engine::Event<> OnRewardAdOpened;
    engine::Event<> OnRewardAdLoaded;
    engine::Event<> OnRewardAdLoadFailed;
    engine::Event<> OnRewardAdLoadClosed;
    engine::Event<bool> OnRewardAdRewardSuccess;

    virtual void InitializeAd() = 0;
    virtual void ShowInterstitialAd() = 0;
    virtual bool IsInterstitialAdLoaded() const { return false; }
    virtual void SwitchToVideoInterstitial() = 0;
    virtual void SwitchToImageTextIntersitial() = 0;
    virtual void ShowBannerAd(GameBannerAdPosition /*position*/) {}
    virtual void HideBannerAd() {}
    virtual void SwitchToLargeBanner() = 0;
    virtual void SwitchToRectBanner() = 0;
    virtual bool IsBannerAdLoaded() const { return false; }
    virtual void ShowRewardAd() {}
    virtual bool IsRewardAdLoaded() const { return false; }
    virtual void LoadRewardAdIfNotLoaded() {}
    virtual void ShowAppOpenAds() {}

    static void Describe(engine::Fields<AdNetworkInterface>& f);
};

}  // namespace GamePackages::Ads
