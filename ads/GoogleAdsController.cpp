/*
 * Keeps one slot each for the interstitial, banner, rewarded and app-open ad and takes it through
 * request, load, show and reload. Requests go through Load, which picks the client anew and hands
 * the result back if the adapter still exists. A failed load starts ERetry, whose target checks
 * the slot's state before it asks again. Full-screen ads are shown by the AdView and share one
 * pause state. InitializeAd has to run first: it sets the age flags the requests carry, and Load
 * refuses everything until then.
 */
#include "ads/GoogleAdsController.h"

#include <fmt/format.h>

#include "ads/AdSettings.h"
#include "ads/AdView.h"
#include "ads/AppFocusInformer.h"
#include "ads/ConsentService.h"
#include "engine/sdk/ConsentClient.h"
#include "ads/AdsController.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Assets.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/Network.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/HouseAdClient.h"
#include "engine/sdk/HttpAdClient.h"
#include "shell/debug/PrintLog.h"
#include "shell/save/SaveKeys.h"

namespace GamePackages::Ads {

namespace {
using engine::sdk::AdCreative;
using engine::sdk::AdFormat;
using engine::sdk::AdLoadResult;

// Being non-empty, this marker passes through UnitOrHouse unchanged even for the house network, so
// Load can recognise and refuse it.
constexpr const char* kNoPlatformId = "unexpected_platform";
constexpr int kChildAge = 12;           ///< this age or younger: child-directed requests
constexpr int kAgeOfConsent = 16;       ///< younger: never personalised
}  // namespace

void GoogleAdsController::Awake() {
    const AdSettings& settings = AdSettings::For(gameObject().world());
    _testAdsForAndroid = settings.testAdUnits;
    RealAdsForAndroid = settings.liveAdUnits;
}

void GoogleAdsController::OnDestroy() {
    focusSubscription_.Reset();
    StopWaitingTask();
    // An ad may still be on screen. Its close callback will find the adapter gone and return
    // early, so time scale and sound have to be restored here.
    if (paused_) ResumeGameAfterAd();
    interstitial_.reset();
    rewarded_.reset();
    banner_.reset();
    appOpen_.reset();
}

AdsController* GoogleAdsController::Controller() const {
    if (AdsController* c = controller.Get()) return c;
    return AdsController::GetInstance();
}

void GoogleAdsController::SetClientForTests(std::unique_ptr<engine::sdk::AdClient> client) {
    testClient_ = std::move(client);
}

// Decided afresh on each call, so a consent stored during play moves the next request from the
// house network to the server. A test client overrides the settings, even a source of None. A
// server source that still waits for consent gives "house", not "none".
std::string GoogleAdsController::ClientKind() const {
    if (testClient_) return testClient_->Kind();
    const AdSettings& s = AdSettings::For(gameObject().world());
    if (s.source == AdSource::None) return "none";
    if (s.source == AdSource::Server &&
        (!s.serverNeedsStoredConsent || engine::PlayerPrefs::GetInt(SaveKeys::Consent) == 1))
        return "server";
    return "house";
}

// Null means ads are off. The server and house clients are built on first use and kept side by
// side, so the server settings are read once, when that client is built.
engine::sdk::AdClient* GoogleAdsController::Client() {
    if (testClient_) return testClient_.get();
    const AdSettings& s = AdSettings::For(gameObject().world());
    const std::string kind = ClientKind();
    if (kind == "none") return nullptr;
    if (kind == "server") {
        if (!server_) {
            engine::sdk::AdServerSettings server;
            server.url = s.adServerUrl;
            server.key = s.adServerKey;
            server.timeout = s.adServerTimeout;
            server_ = std::make_unique<engine::sdk::HttpAdClient>(gameObject().world(), server);
        }
        return server_.get();
    }
    if (!house_) {
        std::string error;
        // An error from the house ads is only logged; the client is kept, so later requests still
        // go to it.
        house_ = std::make_unique<engine::sdk::HouseAdClient>(
            gameObject().world(), engine::AssetDatabase::ContentRoot() + "/ads/HouseAds.json", error);
        if (!error.empty()) PrintLog::Error(error);
    }
    return house_.get();
}

const AdIdData& GoogleAdsController::CurrentDeviceAdIds() const {
    const AdsController* c = Controller();
    return (!c || c->IsTestMode) ? _testAdsForAndroid : RealAdsForAndroid;
}

std::string GoogleAdsController::GetAdId(AdTypeEnum type) const {
    const AdIdData& ids = CurrentDeviceAdIds();
    switch (type) {
        case AdTypeEnum::Intrestitial: return ids.IntrestitialId;
        case AdTypeEnum::Banner: return ids.BannerId;
        case AdTypeEnum::Rewarded: return ids.RewardId;
        case AdTypeEnum::NativeAd: return ids.NativeId;
        case AdTypeEnum::AppOpen: return ids.AppOpenId;
        case AdTypeEnum::InterstitialVideo: return ids.IntrestitialVideoId;
        default: return kNoPlatformId;
    }
}

// An empty id becomes "house" for the house network and stays empty for the server; "abc" is
// returned as it is for both. Callers store the raw id and convert it at each load, since the
// client may change between two attempts.
std::string GoogleAdsController::UnitOrHouse(const std::string& id) const {
    // The house network needs no ad unit: settings without ids still get every format.
    return id.empty() && ClientKind() == "house" ? "house" : id;
}

// Age 12 sets both flags, age 14 only nonPersonalized, and from 16 the consent choice alone
// decides. The age flags date from InitializeAd, while the choice is read for each request.
engine::sdk::AdRequest GoogleAdsController::CreateAdRequest(const std::string& id, AdFormat format) const {
    engine::sdk::AdRequest r;
    r.adUnitId = id;
    r.format = format;
    r.childDirected = childDirected_;
    // Personalised only for a player of the age of consent who chose personalised ads (the
    // privacy options may change that at any time).
    r.nonPersonalized = nonPersonalized_ ||
                        ConsentService::For(gameObject().world()).choice() != engine::sdk::ConsentChoice::Personalized;
    if (format != AdFormat::Banner) r.keyword = kKeyword;
    return r;
}

// The callback receives the adapter as a parameter and should not capture it: deliver looks it up
// through a Ref when the answer arrives and drops the result if the adapter has been destroyed.
void GoogleAdsController::Load(const std::string& id, AdFormat format,
                               std::function<void(GoogleAdsController&, AdLoadResult)> done) {
    engine::Ref<GoogleAdsController> self(this);
    auto deliver = [self, done = std::move(done)](AdLoadResult result) {
        if (GoogleAdsController* a = self.Get()) done(*a, std::move(result));
    };
    engine::sdk::AdClient* client = Client();
    std::string refused;
    if (!initialized_) refused = "the ads are not initialised yet";  // nothing goes out before the controller starts
    else if (!client) refused = "ads are switched off";
    else if (id == kNoPlatformId) refused = "no ad unit for this platform (" + id + ")";
    if (!refused.empty()) {
        // A refused request fails like any other: in a later frame.
        engine::net::Network::For(gameObject().world()).Post([deliver, refused] {
            AdLoadResult r;
            r.error = refused;
            deliver(std::move(r));
        });
        return;
    }
    client->Load(CreateAdRequest(id, format), deliver);
}

void GoogleAdsController::InitializeAd() {
    if (initialized_) return;
    PrintLog::Log("--Initializing google ads.");
    focusSubscription_ = AppFocusInformer::OnApplicationFocusChanged().Subscribe([](AppFocusStatus status) {
        // When to show an app-open ad on return is left open: the return is only logged.
        if (status == AppFocusStatus::ForeGround) PrintLog::Warning("-- App is in foreground.");
    });
    // Read once, before the sequence starts: an age stored later does not change this adapter's
    // requests.
    const int age = engine::PlayerPrefs::GetInt(SaveKeys::CurrentPlayerAge);
    childDirected_ = age <= kChildAge;
    nonPersonalized_ = age < kAgeOfConsent;
    // Setting initialized_ after this call works because ELoadSequence waits before its first
    // request; without that wait Load could refuse it.
    sequence_ = StartCoroutine(ELoadSequence());
    initialized_ = true;
}

// With the 2 s step, the rewarded request goes out after about 2 s, the interstitial after 4 s,
// the banner after 6 s and the app-open ad after 8 s. No step waits for the earlier load to
// finish.
engine::Routine GoogleAdsController::ELoadSequence() {
    PrintLog::Log("-- Initializing the google ads request.");
    sequenceRunning_ = true;
    co_await engine::RealSeconds(kSequenceStepSeconds);
    RequestAndLoadRewardedAd(GetAdId(AdTypeEnum::Rewarded));
    co_await engine::RealSeconds(kSequenceStepSeconds);
    RequestInterstitialAds(GetAdId(AdTypeEnum::Intrestitial));
    co_await engine::RealSeconds(kSequenceStepSeconds);
    RequestBannerAds(GetAdId(AdTypeEnum::Banner));
    co_await engine::RealSeconds(kSequenceStepSeconds);
    LoadAppOpenAd();
    sequenceRunning_ = false;
    sequence_ = {};
}

// Ends the start-up sequence alone. Retries started with ERetry leave no handle here, so this does
// not cancel them.
void GoogleAdsController::StopWaitingTask() {
    if (!sequence_) return;
    StopCoroutine(sequence_);
    sequence_ = {};
    sequenceRunning_ = false;
}

// Another request may have been made during the wait, so each method passed as retry has its own
// guard against a load already running.
engine::Routine GoogleAdsController::ERetry(float seconds, void (GoogleAdsController::*retry)()) {
    co_await engine::RealSeconds(seconds);
    (this->*retry)();
}

// ---- interstitial

void GoogleAdsController::RequestInterstitialAds(const std::string& id, AdFormat format) {
    // The old ad is dropped at once, so none is available while the new one loads. Id and format
    // are kept so that retries and reloads ask for the same kind again.
    interstitial_.reset();
    PrintLog::Log("--requesting interstitial ad id " + id);
    interstitialId_ = id;
    interstitialFormat_ = format;
    interstitialLoading_ = true;
    Load(UnitOrHouse(id), format,
         [](GoogleAdsController& a, AdLoadResult r) {
             a.interstitialLoading_ = false;
             if (!r.ok) {
                 PrintLog::Log("Interstitial ad failed to load with error: " + r.error);
                 a.StartCoroutine(a.ERetry(kInterstitialRetrySeconds, &GoogleAdsController::RetryInterstitial));
                 return;
             }
             a.interstitial_ = std::move(r.creative);
             a.OnInterstitialAdLoaded.Raise();
         });
}

void GoogleAdsController::RetryInterstitial() {
    if (!interstitial_ && !interstitialLoading_) RequestNewInterstitialAd();
}

// An empty id is usable with the house network alone. With another client the chain stops here: no
// load starts, so no retry follows.
void GoogleAdsController::RequestNewInterstitialAd() {
    if (interstitialId_.empty() && ClientKind() != "house") {
        PrintLog::Warning("Interstitial ad id null or empty");
        return;
    }
    RequestInterstitialAds(interstitialId_, interstitialFormat_);
}

void GoogleAdsController::SwitchToVideoInterstitial() {
    RequestInterstitialAds(GetAdId(AdTypeEnum::InterstitialVideo), AdFormat::InterstitialVideo);
}
void GoogleAdsController::SwitchToImageTextIntersitial() { RequestInterstitialAds(GetAdId(AdTypeEnum::Intrestitial)); }

void GoogleAdsController::ShowInterstitialAd() {
    AdView* view = adView.Get();
    if (!interstitial_) {
        PrintLog::Warning("Interstitial ad is not ready yet.");
        OnInterstitialAdLoadFailed.Raise("Interstitial ad is not ready yet.");
        return;
    }
    PrintLog::Log("Showing interstitialAds.");
    AdCreative creative = *interstitial_;
    engine::Ref<GoogleAdsController> self(this);
    const bool shown = view && view->ShowFullScreen(creative, false, [self](bool) {
        GoogleAdsController* a = self.Get();
        if (!a) return;
        a->ResumeGameAfterAd();
        a->interstitial_.reset();
        a->OnInterstitialAdClosed.Raise();
        // A listener of the closed event may already have requested an interstitial; the check
        // avoids a second load.
        if (!a->interstitial_ && !a->interstitialLoading_) a->RequestNewInterstitialAd();
        PrintLog::Log("Interstitial ad closed.");
    });
    // Covers a missing view as well as one that declined to show. The game has not been paused
    // yet, so nothing has to be resumed.
    if (!shown) {
        const std::string error = "the ad view is missing";
        OnInterstitialAdShowFailed.Raise(error);
        interstitial_.reset();
        RequestNewInterstitialAd();
        PrintLog::Log(fmt::format("Interstitial ad failed with error:{}", error));
        return;
    }
    OnInterstitialAdOpened.Raise();
    PauseGameForAd();
}

// ---- banner

void GoogleAdsController::RequestBannerAds(const std::string& id) {
    // One banner view per adapter; another id (the large banner's) reloads that view.
    if (bannerCreated_ && id == bannerId_) return;
    bannerId_ = id;
    if (!bannerCreated_) {
        bannerCreated_ = true;
        bannerShown_ = false;
        if (AdView* view = adView.Get()) view->HideBanner();
    }
    // ReloadBannerAds does nothing while banner_ holds a creative, so the old one has to go first.
    // bannerShown_ is left alone when the id changes, so a successful replacement on screen does
    // not raise OnBannerBeingShown again.
    banner_.reset();
    ReloadBannerAds();
}

void GoogleAdsController::ReloadBannerAds() {
    // A banner that failed to load loads again into its view (it would stay empty otherwise).
    if (!bannerCreated_ || banner_ || bannerLoading_) return;
    bannerLoading_ = true;
    Load(UnitOrHouse(bannerId_), AdFormat::Banner,
         [](GoogleAdsController& a, AdLoadResult r) { a.BannerLoaded(std::move(r)); });
}

void GoogleAdsController::BannerLoaded(AdLoadResult r) {
    bannerLoading_ = false;
    if (!r.ok) {
        PrintLog::Log("failed banner loading event received with message: " + r.error);
        if (bannerShown_) HideBannerAd();
        bannerShown_ = false;
        banner_.reset();
        OnBannerAdFailedToLoad.Raise();
        StartCoroutine(ERetry(kBannerRetrySeconds, &GoogleAdsController::ReloadBannerAds));
        return;
    }
    banner_ = std::move(r.creative);
    OnBannerAdLoaded.Raise();
    const AdsController* c = Controller();
    // A loaded banner appears by itself only when the controller allows it, at the position last
    // asked for. Otherwise it waits in banner_ for a call of ShowBannerAd.
    if (c && c->CanShowBannerAd) ShowBannerAd(bannerPosition_);
    else if (AdView* view = adView.Get()) view->HideBanner();
    PrintLog::Log("loaded banner ads event received");
}

void GoogleAdsController::SwitchToRectBanner() { RequestBannerAds(GetAdId(AdTypeEnum::Banner)); }
void GoogleAdsController::SwitchToLargeBanner() { RequestBannerAds(kNoPlatformId); }

void GoogleAdsController::ShowBannerAd(GameBannerAdPosition position) {
    if (!bannerCreated_) return;
    // Stored before the checks for a view and a creative: a call made while the banner is loading
    // still decides where BannerLoaded places it.
    bannerPosition_ = position;
    AdView* view = adView.Get();
    if (!view || !banner_) return;
    view->ShowBanner(*banner_, position);
    if (!bannerShown_) {
        bannerShown_ = true;
        OnBannerBeingShown.Raise(true);
    }
}

// The creative stays in banner_, so ShowBannerAd can bring it back without a new load. The event
// is raised on each call, even if no banner was visible.
void GoogleAdsController::HideBannerAd() {
    if (AdView* view = adView.Get()) view->HideBanner();
    bannerShown_ = false;
    OnBannerBeingShown.Raise(false);
}

// ---- rewarded

void GoogleAdsController::RequestAndLoadRewardedAd(const std::string& id) {
    rewardedRequestInProgress_ = true;
    rewarded_.reset();
    rewardedId_ = id;
    const bool house = ClientKind() == "house";
    // The progress flag must be cleared on this way out, or ReloadRewardAds would keep returning
    // early. No retry is scheduled.
    if (id.empty() && !house) {
        rewardedRequestInProgress_ = false;
        PrintLog::Error("Reward ad is empty. So aborting reward ads request");
        return;
    }
    PrintLog::Log("-- Requesting new reward ads." + id);
    Load(UnitOrHouse(id), AdFormat::Rewarded, [](GoogleAdsController& a, AdLoadResult r) {
        a.rewardedRequestInProgress_ = false;
        if (!r.ok) {
            PrintLog::Warning("rewarded ad failed to load with error: " + r.error);
            a.OnRewardAdLoadFailed.Raise();
            PrintLog::Log("---Rewarded ad failed, requesting after 30 secs");
            a.StartCoroutine(a.ERetry(kRewardedRetrySeconds, &GoogleAdsController::RetryRewarded));
            return;
        }
        PrintLog::Log("Rewarded ad loaded.");
        a.rewarded_ = std::move(r.creative);
        a.OnRewardAdLoaded.Raise();
    });
}

void GoogleAdsController::RetryRewarded() { ReloadRewardAds(); }

// A held ad is kept, as a new request would discard it. The id from the settings is used when no
// request has stored one yet.
void GoogleAdsController::ReloadRewardAds() {
    if (rewarded_ || rewardedRequestInProgress_) return;
    RequestAndLoadRewardedAd(rewardedId_.empty() ? GetAdId(AdTypeEnum::Rewarded) : rewardedId_);
}

bool GoogleAdsController::IsRewardAdLoaded() const {
    // ReloadRewardAds does not look at rewardedShowing_, so the next ad can load while one is on
    // screen; it counts as loaded only after the current one has closed.
    const bool loaded = rewarded_.has_value() && !rewardedShowing_;
    PrintLog::Log(fmt::format("reward ads loaded google: {}", loaded ? "True" : "False"));
    return loaded;
}

void GoogleAdsController::ShowRewardAd() {
    if (!rewarded_ || rewardedShowing_) return;
    AdCreative creative = std::move(*rewarded_);
    rewarded_.reset();  // an ad is shown once
    engine::Ref<GoogleAdsController> self(this);
    AdView* view = adView.Get();
    const bool shown = view && view->ShowFullScreen(creative, true, [self](bool watched) {
        GoogleAdsController* a = self.Get();
        if (!a) return;
        // Cleared before the events, so a listener is not held back by the ad that just ended. The
        // events go out while the game is still paused, and an ad broken off raises only the
        // close.
        a->rewardedShowing_ = false;
        // The reward first (only for an ad watched to the end), then the close.
        if (watched) a->OnRewardAdRewardSuccess.Raise(true);
        a->OnRewardAdLoadClosed.Raise();
        a->ResumeGameAfterAd();
        a->ReloadRewardAds();
    });
    // The creative has already left rewarded_, so it is lost here and ReloadRewardAds can start a
    // new load. Listeners get false for the reward, and no open or close event follows.
    if (!shown) {
        OnRewardAdRewardSuccess.Raise(false);
        ReloadRewardAds();
        return;
    }
    rewardedShowing_ = true;
    OnRewardAdOpened.Raise();
    PauseGameForAd();
}

// ---- app open

void GoogleAdsController::LoadAppOpenAd() {
    PrintLog::Log("$ Requesting App Open _ad.");
    if (appOpenLoading_) return;
    appOpenLoading_ = true;
    if (appOpen_) PrintLog::Log("Destroying app open ad.");
    appOpen_.reset();
    const std::string id = GetAdId(AdTypeEnum::AppOpen);
    Load(UnitOrHouse(id), AdFormat::AppOpen, [](GoogleAdsController& a, AdLoadResult r) {
        a.appOpenLoading_ = false;
        if (!r.ok) {
            PrintLog::Log("$ App Open _ad failed to load So reload after 30 second. " + r.error);
            a.StartCoroutine(a.ERetry(kAppOpenRetrySeconds, &GoogleAdsController::RetryAppOpen));
            return;
        }
        PrintLog::Log("$ App Open _ad loaded. Please background the app and return.");
        // The four hours count from the arrival of the ad, not from the request: one loaded at
        // 10:00 is available until just before 14:00.
        a.appOpenExpiry_ = AdsController::Now() + APPOPEN_TIMEOUT;
        a.appOpen_ = std::move(r.creative);
    });
}

void GoogleAdsController::RetryAppOpen() { LoadAppOpenAd(); }

bool GoogleAdsController::IsAppOpenAdAvailable() const {
    return appOpen_.has_value() && AdsController::Now() < appOpenExpiry_;
}

void GoogleAdsController::ShowOpenAdIfAvailable() {
    AdsController* c = Controller();
    // Without a controller gapUp is false, so once the check below has passed, c is known to be
    // set and needs no further test.
    const bool gapUp = c && c->IsInterstitialAdsTimeGapUp();
    PrintLog::Log(std::string("$ interstitialAdsCapIsUp is up ") + (gapUp ? "True" : "False"));
    if (appOpenShowing_ || appOpenLoading_ || !appOpen_ || !gapUp) return;
    if (!IsAppOpenAdAvailable()) {
        LoadAppOpenAd();  // expired
        return;
    }
    AdView* view = adView.Get();
    if (!view) {
        PrintLog::Error("$ App open ad is not ready yet.");
        return;
    }
    PrintLog::Log("$Showing app open ad.");
    c->AppOpenAdsBeingShown();
    AdCreative creative = *appOpen_;
    engine::Ref<GoogleAdsController> self(this);
    view->ShowFullScreen(creative, false, [self](bool) {
        GoogleAdsController* a = self.Get();
        if (!a) return;
        a->ResumeGameAfterAd();
        if (AdsController* ctl = a->Controller()) ctl->AppOpenAdClosed(true);
        a->appOpen_.reset();
        a->appOpenShowing_ = false;
        a->LoadAppOpenAd();
    });
    appOpenShowing_ = true;
    PauseGameForAd();
}

// ---- pause

void GoogleAdsController::PauseGameForAd() {
    // A second call must not pass: it would save the time scale 0 set by the first and lose the
    // game's own value.
    if (paused_) return;
    paused_ = true;
    savedTimeScale_ = engine::Time::timeScale();
    engine::audio::AudioListener::SetPause(true);
    engine::Time::SetTimeScale(0.0f);
}

void GoogleAdsController::ResumeGameAfterAd() {
    if (!paused_) return;
    paused_ = false;
    // Only a saved value above 0.5 is restored: 0.8 returns as 0.8, while 0.5 or 0 becomes 1, so a
    // game that stood still before the ad runs at normal speed after it.
    engine::Time::SetTimeScale(savedTimeScale_ > 0.5f ? savedTimeScale_ : 1.0f);
    engine::audio::AudioListener::SetPause(false);
}

void GoogleAdsController::Describe(engine::Fields<GoogleAdsController>& f) {
    f.Inherit<AdNetworkInterface>();
    f("controller", &GoogleAdsController::controller);
    f("adView", &GoogleAdsController::adView);
}

ZEN_COMPONENT(GoogleAdsController);

}  // namespace GamePackages::Ads
