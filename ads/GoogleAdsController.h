#pragma once
// GoogleAdsController: the ad-network adapter (network name "admob") over our own ad clients.
//
// It keeps one rewarded ad, one interstitial, one banner and one app-open ad loaded: after
// InitializeAd() they are requested in a staggered sequence (2 s of real time apart), and each is
// requested again after use or failure (retry after a failed load: interstitial 20 s, banner
// 10 s, rewarded 30 s, app-open 30 s, real time). Every event goes to the ad controller through
// the adapter callbacks.
//
// Where the creatives come from (engine/sdk): the ad server of the settings ("ads.url") once the
// player's consent is stored ("consent" = 1), else the house network of content/ads/HouseAds.json.
// Requests are child-directed when the stored age is 12 or less, and non-personalised under 16
// (the age of consent) or unless the player chose personalised ads in the consent form. Nothing
// is requested before InitializeAd (the controller starts it after consent).
//
// Full-screen ads pause the game while they are up (time scale 0, audio paused) and show through
// the AdView. A rewarded ad reports its reward only when its countdown ran to the end.
//
// Ad-unit ids come from the settings (ads.adUnits.test / .live, chosen by the controller's
// IsTestMode); no id is built into the program.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "ads/AdNetworkInterface.h"
#include "ads/AdTypes.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/sdk/AdClient.h"

namespace GamePackages::Ads {

class AdView;
class AdsController;

class GoogleAdsController : public AdNetworkInterface {
public:
    static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};
    static constexpr float kInterstitialRetrySeconds = 20.0f;
    static constexpr float kBannerRetrySeconds = 10.0f;
    static constexpr float kRewardedRetrySeconds = 30.0f;
    static constexpr float kAppOpenRetrySeconds = 30.0f;
    static constexpr float kSequenceStepSeconds = 2.0f;
    static constexpr const char* kKeyword = "zentaro-desktop-ads-kelmo";

    engine::Ref<AdsController> controller;  ///< the controller (GetInstance() when not set)
    engine::Ref<AdView> adView;
    AdIdData _testAdsForAndroid;  ///< from the settings
    AdIdData RealAdsForAndroid;   ///< from the settings

    // AdNetworkInterface.
    void InitializeAd() override;
    void ShowInterstitialAd() override;
    bool IsInterstitialAdLoaded() const override { return interstitial_.has_value(); }
    void SwitchToVideoInterstitial() override;
    void SwitchToImageTextIntersitial() override;
    void ShowBannerAd(GameBannerAdPosition position) override;
    void HideBannerAd() override;
    void SwitchToLargeBanner() override;
    void SwitchToRectBanner() override;
    bool IsBannerAdLoaded() const override { return bannerCreated_ && banner_.has_value(); }
    void ShowRewardAd() override;
    bool IsRewardAdLoaded() const override;
    void LoadRewardAdIfNotLoaded() override { ReloadRewardAds(); }

    // Own operations.
    std::string GetAdId(AdTypeEnum type) const;
    const AdIdData& CurrentDeviceAdIds() const;
    engine::sdk::AdRequest CreateAdRequest(const std::string& id, engine::sdk::AdFormat format) const;
    void RequestInterstitialAds(const std::string& id, engine::sdk::AdFormat format = engine::sdk::AdFormat::Interstitial);
    void RequestBannerAds(const std::string& id);
    void RequestAndLoadRewardedAd(const std::string& id);
    void ReloadRewardAds();
    void ReloadBannerAds();
    void LoadAppOpenAd();
    void ShowOpenAdIfAvailable();
    bool IsAppOpenAdAvailable() const;
    void PauseGameForAd();
    void ResumeGameAfterAd();
    void StopWaitingTask();

    bool initialized() const { return initialized_; }
    bool childDirected() const { return childDirected_; }
    // Which client serves the next request: "house", "server" or "none".
    std::string ClientKind() const;
    // Tests put their own client in (it then serves every request).
    void SetClientForTests(std::unique_ptr<engine::sdk::AdClient> client);

    void Awake() override;
    void OnDestroy() override;
    static void Describe(engine::Fields<GoogleAdsController>& f);

private:
    engine::Routine ELoadSequence();
    engine::Routine ERetry(float seconds, void (GoogleAdsController::*retry)());
    engine::sdk::AdClient* Client();
    std::string UnitOrHouse(const std::string& id) const;
    AdsController* Controller() const;
    void Load(const std::string& id, engine::sdk::AdFormat format,
              std::function<void(GoogleAdsController&, engine::sdk::AdLoadResult)> done);
    void RequestNewInterstitialAd();
    void RetryInterstitial();
    void RetryRewarded();
    void RetryAppOpen();
    void BannerLoaded(engine::sdk::AdLoadResult result);

    bool initialized_ = false;
    bool childDirected_ = false;
    bool nonPersonalized_ = false;
    bool sequenceRunning_ = false;
    engine::CoroutineHandle sequence_{};
    std::unique_ptr<engine::sdk::AdClient> house_, server_, testClient_;
    bool houseTried_ = false, serverTried_ = false;

    std::string interstitialId_;
    engine::sdk::AdFormat interstitialFormat_ = engine::sdk::AdFormat::Interstitial;
    std::optional<engine::sdk::AdCreative> interstitial_;
    bool interstitialLoading_ = false;

    std::string bannerId_;
    bool bannerCreated_ = false;
    bool bannerShown_ = false;
    bool bannerLoading_ = false;
    std::optional<engine::sdk::AdCreative> banner_;
    GameBannerAdPosition bannerPosition_ = GameBannerAdPosition::Top;

    std::string rewardedId_;
    std::optional<engine::sdk::AdCreative> rewarded_;
    bool rewardedRequestInProgress_ = false;
    bool rewardedShowing_ = false;

    std::optional<engine::sdk::AdCreative> appOpen_;
    bool appOpenShowing_ = false;
    bool appOpenLoading_ = false;
    std::chrono::system_clock::time_point appOpenExpiry_{};

    engine::Subscription focusSubscription_;
    float savedTimeScale_ = 1.0f;
    bool paused_ = false;
};

}  // namespace GamePackages::Ads
