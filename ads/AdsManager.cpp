/*
 * Passes the game's ad requests on to an AdsController and lets callers run code once an
 * interstitial is over. A request that is turned down here, because a skip is pending, the level
 * rule says no or no controller exists, raises onFailedToLoadAd instead. AfterInterstitial listens
 * to that event as well as to the controller's own, so a refusal continues the game just as a
 * closed ad does.
 */
#include "ads/AdsManager.h"

#include "engine/core/World.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "engine/core/SerializedEvent.h"

namespace GamePackages::Ads {

void AdsManager::Awake() {
    // The first instance to wake keeps the registration; a later one leaves it alone, and
    // OnDestroy clears it only for its holder.
    if (auto& r = gameObject().world().services().Get<Registered>(); !r.Instance) r.Instance = this;
    // The failed panel's continue listens here: a rewarded ad watched (or not) to the end.
    watchedSubscription_ = AdsController::OnRewardAdsViewedSuccessfully().Subscribe(
        [this](bool watched) { rewardedWatched_.Raise(watched); });
}

void AdsManager::OnDestroy() {
    // The handler captures this, so it must be gone before the object is.
    watchedSubscription_.Reset();
    if (auto& r = gameObject().world().services().Get<Registered>(); r.Instance == this) r.Instance = nullptr;
}

// The reference set in content wins over the lookup. The result can be null, so callers test it.
AdsController* AdsManager::Controller() const {
    if (AdsController* c = adsController.Get()) return c;
    return AdsController::GetInstance();
}

void AdsManager::GetInterstilerAd() {
    // The skip is used up by one request of either interstitial kind: with the flag set, the first
    // call raises false and the second reaches the controller.
    if (skipNextInterstitial_) {
        skipNextInterstitial_ = false;
        onFailedToLoadAd.Raise(false);
        return;
    }
    if (AdsController* c = Controller()) c->ShowAdGameReplay();
    else onFailedToLoadAd.Raise(false);
}

void AdsManager::GetInterstilerImageAd() {
    if (skipNextInterstitial_) {
        skipNextInterstitial_ = false;
        onFailedToLoadAd.Raise(false);
        return;
    }
    if (AdsController* c = Controller()) c->ShowAdsImage();
    else onFailedToLoadAd.Raise(false);
}

void AdsManager::BackToLevelsAd() {
    AdsController* c = Controller();
    // The count restarts only when an ad is requested. If the rule refuses at 3 successes, the
    // count is still 3 at the next call.
    if (c && c->CanShowImageInsterstiler(levelSuccesses_)) {
        levelSuccesses_ = 0;
        c->ShowAdsImage();
        return;
    }
    onFailedToLoadAd.Raise(false);
}

void AdsManager::ContinueAdShow() {
    if (AdsController* c = Controller()) c->ShowRewardAds(AdsController::RewardAdTypeEnum::Default);
}

void AdsManager::GetBannerAd() {
    AdsController* c = Controller();
    if (!c) return;
    c->CanShowBannerAd = true;
    c->ShowBannerAd(GameBannerAdPosition::Top, false);
    showingBannerAd = true;
}

void AdsManager::GetLargeBannerAd() {
    AdsController* c = Controller();
    if (!c) return;
    c->CanShowBannerAd = true;
    c->ShowBannerAd(GameBannerAdPosition::Top, true);
}

void AdsManager::CloseBannerAd() {
    AdsController* c = Controller();
    if (!c) return;
    c->CanShowBannerAd = false;
    c->HideBannerAd();
    showingBannerAd = false;
}

bool AdsManager::IsRewardedAdAvailable() const {
    const AdsController* c = Controller();
    return c && c->IsRewardedAdAvailable();
}

void AdsManager::UseImageInterstitials(bool image) {
    AdsController* c = Controller();
    if (!c) return;
    if (image) c->SwitchToImageIntersitial();
    else c->SwitchToVideoIntersitial();
}

void AdsManager::AfterInterstitial(const std::function<void()>& request, std::function<void()> done) {
    // Closed and failed-to-load may both come for one request: the first one continues and drops
    // all three subscriptions.
    struct Pending {
        std::function<void()> done;
        engine::Subscription closed, failed, refused;
    };
    // The three handlers share this state and keep it alive after the function returns, until
    // finish drops them.
    auto pending = std::make_shared<Pending>();
    pending->done = std::move(done);
    auto finish = [pending] {
        if (!pending->done) return;
        pending->closed.Reset();
        pending->failed.Reset();
        pending->refused.Reset();
        // Moved out and cleared before the call, so done runs once and may itself request another
        // interstitial.
        auto call = std::move(pending->done);
        pending->done = nullptr;
        call();
    };
    pending->closed = AdsController::OnInterstitialAdClosed().Subscribe([finish](bool) { finish(); });
    pending->failed =
        AdsController::OnInterstitialAdFailedToLoad().Subscribe([finish](std::string) { finish(); });
    pending->refused = onFailedToLoadAd.Subscribe([finish](bool) { finish(); });
    // Must come after the subscriptions: a refusal raises onFailedToLoadAd inside this call, and a
    // later subscriber would miss it.
    request();
}

void AdsManager::ShowInterstitial(std::function<void()> done) {
    AfterInterstitial([this] { GetInterstilerAd(); }, std::move(done));
}

void AdsManager::BackToLevelsAd(std::function<void()> done) {
    // The lambda picks the overload without arguments, so this does not recurse.
    AfterInterstitial([this] { BackToLevelsAd(); }, std::move(done));
}

void AdsManager::Describe(engine::Fields<AdsManager>& f) { f("adsController", &AdsManager::adsController); }

ZEN_COMPONENT(AdsManager);

namespace {
// Banner buttons are bound in content.
const bool registered = [] {
    // Content finds the method by these strings, so they must stay the same even if the C++ method
    // is renamed.
    engine::MethodRegistry::Register("AdsManager", "GetBannerAd", &AdsManager::GetBannerAd);
    engine::MethodRegistry::Register("AdsManager", "GetLargeBannerAd", &AdsManager::GetLargeBannerAd);
    engine::MethodRegistry::Register("AdsManager", "CloseBannerAd", &AdsManager::CloseBannerAd);
    return true;
}();
}  // namespace

}  // namespace GamePackages::Ads
