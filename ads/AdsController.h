#pragma once
// AdsController: the one component through which the game shows ads.
//
// It holds the ad rules (AdRules, from remote configuration "app_adrule"), the adapters in use
// (AdNetworkInterface components, in order), the interstitial time gap, the rewarded-view count
// and the full-screen loading overlay. Each request of the game (an interstitial for a placement,
// a rewarded ad, a banner) becomes calls on the adapter that the rules name, falling back to the
// adapter named "admob", and every outcome is reported through the static events below.
//
// Start-up: on its first frame it logs the default rules and listens to remote configuration.
// Init() (five seconds after consent, or the first interstitial request) waits 3 s of game time,
// then, for each adapter, 3 s more, subscribes to its callbacks and initialises it.
//
// Every interstitial request ends in OnInterstitialAdClosed() and/or OnInterstitialAdFailedToLoad(),
// and every rewarded request in OnRewardAdsViewedSuccessfully (or, at the daily limit, in
// nothing: the caller checks IsRewardAdsLimitReached), so no screen waits forever: an adapter
// that never answers is cut off by the overlay time-out (3 s interstitial, 5 s rewarded).
//
// Adapter callbacks only set flags (overlay change pending, reward check pending); the per-frame
// step applies them, so a callback from another thread never touches the scene. The reward is
// granted on the frame after the adapter reports it, at most once per ShowRewardAds.
//
// The rewarded count is stored under "key_reward_ad_view_count" with the local day it counts
// ("key_reward_ad_view_day"): the limit is a daily one, so a new day starts the count again.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "ads/AdNetworkInterface.h"
#include "ads/AdRules.h"
#include "ads/AdTypes.h"
#include "shell/dialogs/IRewardedAdSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"

namespace GamePackages::Ads {

class AdsManager;

class AdsController : public engine::Component, public IRewardedAdSource {
public:
    enum class RewardAdTypeEnum { Default = 0, autoCoinReward = 1 };

    static constexpr const char* kInitToken = "Key_ads_initialization";
    static constexpr const char* kRewardCallbackTimeout = "Key_wait_for_reward_ads_success_callback";
    static constexpr const char* kFullAdTimeout = "full_ad_is_being_shown";
    static constexpr const char* kLoadingTimeout = "ad_loading_timeOut_interstitial";
    static constexpr const char* kRewardDayKey = "key_reward_ad_view_day";

    // Content.
    std::vector<engine::Ref<AdNetworkInterface>> adapters;  ///< in order
    bool IsTestMode = true;                      ///< adapters use the test ad units
    float TimeoutForInterstitialAd = 3.0f;       ///< s the overlay may stay for an interstitial
    float _rewardAdLoadingPanelTimeOut = 5.0f;   ///< s the overlay may stay for a rewarded ad
    float initialWaitSeconds = 3.0f;             ///< game time before the first adapter starts, >= 0
    float adapterWaitSeconds = 3.0f;             ///< game time before each adapter starts, >= 0
    engine::Ref<engine::GameObject> AdLoadingPanel;
    engine::Ref<engine::GameObject> AdLoadingItem;
    bool CanShowBannerAd = false;

    // Static events (main thread).
    static engine::Event<>& OnInterstitialAdOpened() {
        return engine::CurrentService<Hub>().OnInterstitialAdOpened;
    }
    static engine::Event<std::string>& OnInterstitialAdFailedToLoad() {
        return engine::CurrentService<Hub>().OnInterstitialAdFailedToLoad;
    }
    static engine::Event<std::string>& OnInterstitialAdFailedToShow() {
        return engine::CurrentService<Hub>().OnInterstitialAdFailedToShow;
    }
    static engine::Event<bool>& OnInterstitialAdClosed() {
        return engine::CurrentService<Hub>().OnInterstitialAdClosed;
    }
    static engine::Event<bool>& OnRewardAdsViewedSuccessfully() {
        return engine::CurrentService<Hub>().OnRewardAdsViewedSuccessfully;
    }
    engine::Event<bool> OnRewardAdsAvailableToView;

    // The registered controller, or the one in the loaded scenes (then registered).
    static AdsController* GetInstance();

    void Init();
    bool initialized() const { return initialized_; }

    // Remote configuration.
    void RemoteDataFetched(const std::string& key, const std::string& data);
    void SetAdRule(const AdRules* rules);
    const AdRules& GetAdRule() const { return rules_; }

    // Interstitials.
    void ShowAdGameReplay();
    void ShowAdsImage();
    void ShowInterstitialAds(const std::string& network, bool videoInsti = false);
    void SwitchToVideoIntersitial();
    void SwitchToImageIntersitial();
    bool IsInterstitialAdsLoaded(const std::string& network) const;
    bool IsInterstitialAdsTimeGapUp() const;
    void ResetAdsLoadingTime();
    bool CanShowAdsAtStartGame() const;
    bool CanShowAdsAtRestartGame() const;
    bool CanShowAdsAtGameEnd() const;
    bool CanShowAdsAtContinueGame() const;
    bool CanShowAdsAtExitGame() const;
    bool CanShowImageInsterstiler(int n) const;

    // Rewarded.
    void ShowRewardAds(RewardAdTypeEnum kind);
    bool IsRewardAdLoaded() const;
    bool IsRewardedAdsAvailable() const { return IsRewardAdLoaded(); }
    bool IsRewardedAdAvailable() const override { return IsRewardAdLoaded() && !IsRewardAdsLimitReached(); }
    void LoadRewardAdIfNotLoaded();
    bool IsRewardAdsLimitReached() const;
    void RefreshRewardAdsInformation();
    void IncreaseRewardAdsViewedCount();
    int rewardedViewCount() const { return rewardCount_; }

    // Banner.
    void ShowBannerAd(GameBannerAdPosition position, bool largeBanner);
    void HideBannerAd();
    bool IsBannerBeingShown() const { return bannerShown_; }
    void SetBannerBeingShownStatus(bool shown) { bannerShown_ = shown; }

    // Full-screen state and overlay.
    void FullAdIsBeingShown() { fullAdShown_ = true; }
    void ResetFullAdsShowingFlag(bool force);
    bool IsFullAdsShowing() const { return fullAdShown_; }
    void AppOpenAdsBeingShown();
    void AppOpenAdClosed(bool adWasShown);
    void ShowLoadingPanel(float timeout, AdTypeEnum type);
    void ShowHideAdLoadingPanel(bool show);
    void CancelAdsLoadingPanelTimer();
    void HideLoadingText();

    // The clock of the time gap (a local date-time); tests and the sim put their own in.
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static void SetClock(Clock clock);
    static std::chrono::system_clock::time_point Now();
    // The local day of the rewarded count ("2026-12-30"); tests put their own in.
    static void SetDayFunction(std::function<std::string()> day);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<AdsController>& f);

private:
    engine::Routine EInit();
    engine::Routine EShowRewardAds(RewardAdTypeEnum kind);
    engine::Routine EShowBanner(GameBannerAdPosition position, bool large);
    void Subscribe(AdNetworkInterface& adapter);
    AdNetworkInterface* Fallback() const;
    AdNetworkInterface* FirstNamed(const std::string& network) const;
    void ShowThroughAdapter(AdNetworkInterface& adapter);
    void ReportInterstitialFailure(const std::string& message);
    bool PlacementReady(bool placement, const std::string& network) const;
    void RequestOverlay(bool show);
    void OnLoadingTimedOut();
    static std::string Today();

    // Adapter callbacks.
    void InterstitialOpened();
    void InterstitialClosed();
    void InterstitialFailed(const std::string& reason, bool toShow);
    void RewardLoaded();
    void RewardOpened();
    void RewardFailedToLoad();
    void RewardResult(bool watched);
    void RewardClosed();

    AdRules rules_;
    bool initialized_ = false;
    bool fullAdShown_ = false;
    bool rewardSuccess_ = false;
    bool rewardCheckPending_ = false;
    bool rewardCheckResult_ = false;
    bool overlayChangePending_ = false;
    bool overlayTarget_ = false;
    bool rewardShowPending_ = false;
    bool bannerShown_ = false;
    RewardAdTypeEnum rewardKind_ = RewardAdTypeEnum::Default;
    AdTypeEnum loadingType_ = AdTypeEnum::Intrestitial;
    std::chrono::system_clock::time_point nextInterstitialTime_ = std::chrono::system_clock::time_point::min();
    int rewardCount_ = 0;
    AdsManager* adsManager_ = nullptr;
    engine::SubscriptionSet subscriptions_;  // the adapters' events
    engine::Subscription remoteSubscription_;
    engine::Subscription startSubscription_;

    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Hub {
        engine::Event<> OnInterstitialAdOpened;
        engine::Event<std::string> OnInterstitialAdFailedToLoad;
        engine::Event<std::string> OnInterstitialAdFailedToShow;
        engine::Event<bool> OnInterstitialAdClosed;
        engine::Event<bool> OnRewardAdsViewedSuccessfully;
    };
};

}  // namespace GamePackages::Ads
