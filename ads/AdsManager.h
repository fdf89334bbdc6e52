#pragma once
// AdsManager: the game-facing side of the ad controller. The level screens call it (through
// IResultScreenAds and ILevelSelectionAds, so they need not know the ad layer): interstitials on
// the way out of a failed level and when a level is picked, the rewarded continue, banners, and
// the game's own counters (level successes since the last level-selection interstitial, a
// one-shot skip of the interstitial that would follow a rewarded continue).
//
// Whenever it decides not to ask for an ad it raises onFailedToLoadAd(false), so a screen that
// waits for "closed", "failed to load" or that event always goes on. The callback forms
// (ShowInterstitial, BackToLevelsAd) subscribe to all three and run their continuation once.

#include <functional>

#include "ads/AdsController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Services.h"
#include "progression/IResultScreenAds.h"
#include "selection/ILevelSelectionAds.h"

namespace GamePackages::Ads {

class AdsManager : public engine::Component,
                   public Script::LicenseLevel::IResultScreenAds,
                   public Script::LicenseLevel::ILevelSelectionAds {
public:
    ///< the first one created in the current World (nullptr without one)
    static AdsManager* Instance() {
        const Registered* r = engine::FindCurrentService<Registered>();
        return r ? r->Instance : nullptr;
    }

    engine::Ref<AdsController> adsController;
    int numberOfGameplay = 0;
    bool showingBannerAd = false;
    engine::Event<bool> onFailedToLoadAd;

    void GetInterstilerAd();
    void GetInterstilerImageAd();
    void BackToLevelsAd();
    void ContinueAdShow();
    void RewardAdShow() { skipNextInterstitial_ = true; }
    void GetBannerAd();
    void GetLargeBannerAd();
    void CloseBannerAd();
    void IncrementSucess() { ++levelSuccesses_; }
    void IncrementGameplay() { ++numberOfGameplay; }
    void ResetGameplayCounter() { numberOfGameplay = 0; }
    int GetNumberOfInstAdShown() const { return numberOfGameplay; }
    int levelSuccesses() const { return levelSuccesses_; }
    bool skipsNextInterstitial() const { return skipNextInterstitial_; }

    // IResultScreenAds.
    engine::Event<bool>& RewardedAdWatched() override { return rewardedWatched_; }
    bool IsRewardedAdAvailable() const override;
    void ShowContinueRewardedAd() override { ContinueAdShow(); }
    void ShowInterstitial(std::function<void()> done) override;
    void SkipNextInterstitial() override { skipNextInterstitial_ = true; }
    void UseImageInterstitials(bool image) override;
    void CountLevelSuccess() override { IncrementSucess(); }
    // ILevelSelectionAds.
    void BackToLevelsAd(std::function<void()> done) override;

    void Awake() override;
    void OnDestroy() override;
    static void Describe(engine::Fields<AdsManager>& f);

private:
    AdsController* Controller() const;
    // Runs `request`, then `done` once at the first of: interstitial closed, failed to load, or
    // onFailedToLoadAd.
    void AfterInterstitial(const std::function<void()>& request, std::function<void()> done);

    int levelSuccesses_ = 0;
    bool skipNextInterstitial_ = false;
    engine::Event<bool> rewardedWatched_;
    engine::Subscription watchedSubscription_;

    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Registered {
        AdsManager* Instance = nullptr;
    };
};

}  // namespace GamePackages::Ads
