/*
 * Decides when ads may run and passes each request to one of several network adapters. Init,
 * started by the online-services event or by a first interstitial request, subscribes to the
 * adapters and initializes them; their callbacks then come back through the handlers here and
 * leave as the controller's own events. The rules choose networks, placements and limits. Overlay
 * changes and reward results are only noted in pending flags and carried out by Update, once a
 * frame. Named timeouts end a show whose adapter does not answer.
 */
#include "ads/AdsController.h"

#include <ctime>
#include <exception>

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/FirebaseInit.h"
#include "services/OnlineServicesStarter.h"
#include "shell/debug/PrintLog.h"
#include "shell/save/SaveKeys.h"
#include "shell/timing/TaskCancellation.h"
#include "shell/timing/TaskTimeOut.h"

namespace GamePackages::Ads {

namespace {
using KelmoPlugins::TaskTimeOut;

// Shared by all controllers in the process. An empty function means the system clock, so setting
// an empty one restores it.
AdsController::Clock& ClockSlot() {
    static AdsController::Clock clock;
    return clock;
}
std::function<std::string()>& DaySlot() {
    static std::function<std::string()> day;
    return day;
}
// The current World's registered controller (see engine/core/Services.h); a World must exist.
engine::Ref<AdsController>& Registered() {
    return engine::CurrentService<engine::ServiceSlot<AdsController>>().instance;
}
}  // namespace

void AdsController::SetClock(Clock clock) { ClockSlot() = std::move(clock); }
std::chrono::system_clock::time_point AdsController::Now() {
    return ClockSlot() ? ClockSlot()() : std::chrono::system_clock::now();
}
void AdsController::SetDayFunction(std::function<std::string()> day) { DaySlot() = std::move(day); }

std::string AdsController::Today() {
    // A day function wins over the clock. Otherwise the day is the local calendar day of Now(), so
    // a replaced clock moves the date along with the time gaps.
    if (DaySlot()) return DaySlot()();
    const std::time_t now = std::chrono::system_clock::to_time_t(Now());
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::format("{:04}-{:02}-{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// Returns null without a current World, which Registered needs. A controller found by search is
// stored in the slot, so the search is repeated only while the slot is empty.
AdsController* AdsController::GetInstance() {
    if (!engine::World::Current()) return nullptr;
    if (AdsController* c = Registered().Get()) return c;
    AdsController* found = engine::FindObjectOfType<AdsController>(true);
    Registered() = found;
    return found;
}

void AdsController::Start() {
    // The first controller to register keeps the slot; a later one does not push it out.
    if (!Registered().Get()) Registered() = this;
    PrintLog::Log("Json data");
    PrintLog::Log(rules_.ToJson());
    remoteSubscription_ = FirebaseInit::OnRemoteConfigFetched().Subscribe(
        [this](const std::string& key, const std::string& data) { RemoteDataFetched(key, data); });
    startSubscription_ = OnlineServicesStarter::OnAdControllerStart().Subscribe([this] { Init(); });
    adsManager_ = AdsManager::Instance();
    RefreshRewardAdsInformation();
}

// The subscriptions to adapters and services capture this, so they have to go before the object
// does. The slot is emptied only if it holds this controller, since another one may be registered.
void AdsController::OnDestroy() {
    remoteSubscription_.Reset();
    startSubscription_.Reset();
    for (const char* name : {kRewardCallbackTimeout, kFullAdTimeout, kLoadingTimeout}) TaskTimeOut::Cancel(name);
    if (KelmoPlugins::TaskCancellation::IsInProgress(kInitToken)) KelmoPlugins::TaskCancellation::CancelTheToken(kInitToken);
    subscriptions_.Clear();
    if (Registered().Get() == this) Registered().Reset();
}

// ---- start-up

void AdsController::Init() {
    if (initialized_) return;
    // Set before the coroutine starts, so a second call cannot subscribe to the adapters twice. It
    // means that start-up has begun, not that the adapters are ready; those follow one by one in
    // EInit.
    initialized_ = true;
    RefreshRewardAdsInformation();
    StartCoroutine(EInit());
}

// Brings the adapters up one at a time. With an initial wait of 2 s and an adapter wait of 1 s,
// the first would start after 3 s and the second after 4 s.
engine::Routine AdsController::EInit() {
    KelmoPlugins::CancellationToken token = KelmoPlugins::TaskCancellation::New(kInitToken);
    co_await engine::Seconds(initialWaitSeconds);
    for (const engine::Ref<AdNetworkInterface>& ref : adapters) {
        if (token.IsCancellationRequested()) co_return;
        co_await engine::Seconds(adapterWaitSeconds);
        // Checked again after each wait, because OnDestroy may have cancelled the token in the
        // meantime.
        if (token.IsCancellationRequested()) co_return;
        AdNetworkInterface* adapter = ref.Get();
        if (!adapter) continue;
        try {
            // Subscribing comes first so that a callback raised from within InitializeAd is
            // already heard. An exception is logged and the loop goes on, so one failing adapter
            // does not hold back the next.
            Subscribe(*adapter);
            adapter->InitializeAd();
        } catch (const std::exception& e) {
            PrintLog::Error(std::string("failed to initialize the ads") + e.what());
        }
    }
    if (KelmoPlugins::TaskCancellation::IsInProgress(kInitToken)) KelmoPlugins::TaskCancellation::CancelTheToken(kInitToken);
}

// Every subscription goes into subscriptions_, which OnDestroy clears. The two interstitial
// failures share one handler; its flag is true for a failed show and false for a failed load.
void AdsController::Subscribe(AdNetworkInterface& a) {
    auto hook = [this](auto& event, auto callback) {
        subscriptions_ += event.Subscribe(std::move(callback));
    };
    hook(a.OnInterstitialAdOpened, [this] { InterstitialOpened(); });
    hook(a.OnInterstitialAdClosed, [this] { InterstitialClosed(); });
    // A loaded interstitial needs no action here: readiness is asked from the adapter when one is
    // wanted.
    hook(a.OnInterstitialAdLoaded, [] {});
    hook(a.OnInterstitialAdShowFailed, [this](std::string reason) { InterstitialFailed(reason, true); });
    hook(a.OnInterstitialAdLoadFailed, [this](std::string reason) { InterstitialFailed(reason, false); });
    hook(a.OnBannerAdLoaded, [] { PrintLog::Log("Banner ads loaded"); });
    hook(a.OnBannerAdFailedToLoad, [] { PrintLog::Log("Failed to load banner ads"); });
    hook(a.OnBannerBeingShown, [this](bool shown) { SetBannerBeingShownStatus(shown); });
    hook(a.OnRewardAdOpened, [this] { RewardOpened(); });
    hook(a.OnRewardAdLoaded, [this] { RewardLoaded(); });
    hook(a.OnRewardAdLoadFailed, [this] { RewardFailedToLoad(); });
    hook(a.OnRewardAdLoadClosed, [this] { RewardClosed(); });
    hook(a.OnRewardAdRewardSuccess, [this](bool watched) { RewardResult(watched); });
}

// ---- rules

void AdsController::RemoteDataFetched(const std::string& key, const std::string& data) {
    // Other keys and empty data are ignored. A payload that does not parse is logged and the rules
    // in force stay.
    if (key != "app_adrule" || data.empty()) return;
    std::string error;
    std::optional<AdRules> parsed = AdRules::Parse(data, error);
    if (!parsed) {
        PrintLog::Error("Parsed failed for adrule: " + error);
        return;
    }
    SetAdRule(&*parsed);
}

void AdsController::SetAdRule(const AdRules* rules) {
    if (rules) rules_ = *rules;
}

// ---- interstitials

void AdsController::ResetAdsLoadingTime() {
    // With a cap of 10, an ad closed at second 100 blocks the next up to and including second 110,
    // as the test below is strict.
    nextInterstitialTime_ = Now() + std::chrono::seconds(rules_.fullpageAdCap);
}

bool AdsController::IsInterstitialAdsTimeGapUp() const { return Now() > nextInterstitialTime_; }

void AdsController::ShowAdGameReplay() {
    if (rules_.adPlacements.restart) ShowInterstitialAds(rules_.adNetworks.restart);
    else OnInterstitialAdFailedToLoad().Raise("ad is not set to show at game replay");
}

void AdsController::ShowAdsImage() { ShowAdGameReplay(); }

// Raises both events, the reason first and then a close with false, so that a listener waiting
// only for the close also hears of a request that was refused.
void AdsController::ReportInterstitialFailure(const std::string& message) {
    OnInterstitialAdFailedToLoad().Raise(message);
    OnInterstitialAdClosed().Raise(false);
}

// The first live adapter with exactly this name wins; an empty name matches nothing. Adapters
// already on their way to destruction are passed over.
AdNetworkInterface* AdsController::FirstNamed(const std::string& network) const {
    for (const engine::Ref<AdNetworkInterface>& ref : adapters) {
        AdNetworkInterface* a = ref.Get();
        if (!a || a->IsBeingDestroyed()) continue;
        const std::string name = a->AdNetwork();
        if (!name.empty() && name == network) return a;
    }
    return nullptr;
}

AdNetworkInterface* AdsController::Fallback() const { return FirstNamed("admob"); }

// The overlay is requested before the adapter is called. An adapter that opens its ad at once
// raises InterstitialOpened from inside the call, and its request to hide must come last to win.
void AdsController::ShowThroughAdapter(AdNetworkInterface& adapter) {
    PrintLog::Log("Showing full page ads of : " + adapter.AdNetwork());
    FullAdIsBeingShown();
    ShowLoadingPanel(TimeoutForInterstitialAd, AdTypeEnum::Intrestitial);
    adapter.ShowInterstitialAd();
}

// The checks run in order: start-up, time gap, named adapter, then "admob". A request made before
// start-up only sets Init going and fails itself; the caller has to ask again later.
void AdsController::ShowInterstitialAds(const std::string& network, bool /*videoInsti*/) {
    if (!initialized_) {
        Init();
        ReportInterstitialFailure("ads is not initialized");
        return;
    }
    if (!IsInterstitialAdsTimeGapUp()) {
        ReportInterstitialFailure("time interval for interstitial ad is not complete yet.");
        return;
    }
    AdNetworkInterface* fallback = Fallback();
    // An adapter that carries the name settles the request alone: if it has nothing loaded, the
    // request fails without trying the fallback, which serves only names that no adapter has.
    if (AdNetworkInterface* a = FirstNamed(network)) {
        if (a->IsInterstitialAdLoaded()) ShowThroughAdapter(*a);
        else OnInterstitialAdFailedToLoad().Raise("interstitial ads not loaded");
        return;
    }
    if (fallback && fallback->IsInterstitialAdLoaded()) {
        ShowThroughAdapter(*fallback);
        return;
    }
    OnInterstitialAdClosed().Raise(false);
    OnInterstitialAdFailedToLoad().Raise(network + "not found");
}

// Reaches every adapter named for the restart placement, where FirstNamed would stop at the first.
void AdsController::SwitchToVideoIntersitial() {
    for (const engine::Ref<AdNetworkInterface>& ref : adapters)
        if (AdNetworkInterface* a = ref.Get(); a && a->AdNetwork() == rules_.adNetworks.restart) a->SwitchToVideoInterstitial();
}

void AdsController::SwitchToImageIntersitial() {
    for (const engine::Ref<AdNetworkInterface>& ref : adapters)
        if (AdNetworkInterface* a = ref.Get(); a && a->AdNetwork() == rules_.adNetworks.restart) a->SwitchToImageTextIntersitial();
}

bool AdsController::IsInterstitialAdsLoaded(const std::string& network) const {
    const AdNetworkInterface* a = FirstNamed(network);
    return a && a->IsInterstitialAdLoaded();
}

// Asks only whether the placement is on and its network has an ad loaded. The time gap is not part
// of it, so ShowInterstitialAds can still refuse after a true answer.
bool AdsController::PlacementReady(bool placement, const std::string& network) const {
    return placement && IsInterstitialAdsLoaded(network);
}
bool AdsController::CanShowAdsAtStartGame() const { return PlacementReady(rules_.adPlacements.start, rules_.adNetworks.start); }
bool AdsController::CanShowAdsAtRestartGame() const {
    return PlacementReady(rules_.adPlacements.restart, rules_.adNetworks.restart);
}
bool AdsController::CanShowAdsAtGameEnd() const { return PlacementReady(rules_.adPlacements.end, rules_.adNetworks.end); }
bool AdsController::CanShowAdsAtContinueGame() const {
    return PlacementReady(rules_.adPlacements.continueNew, rules_.adNetworks.continueNew);
}
bool AdsController::CanShowAdsAtExitGame() const { return PlacementReady(rules_.adPlacements.exit, rules_.adNetworks.exit); }
// With the default threshold of 2, one success gives false and two give true.
bool AdsController::CanShowImageInsterstiler(int n) const { return n >= rules_.numberOfSucessLevels; }

// ---- rewarded

bool AdsController::IsRewardAdLoaded() const {
    const AdNetworkInterface* a = FirstNamed(rules_.adNetworks.rewardAd);
    return a && a->IsRewardAdLoaded();
}

void AdsController::LoadRewardAdIfNotLoaded() {
    for (const engine::Ref<AdNetworkInterface>& ref : adapters)
        if (AdNetworkInterface* a = ref.Get(); a && a->AdNetwork() == rules_.adNetworks.rewardAd) a->LoadRewardAdIfNotLoaded();
}

// With a limit of 50, the count of 49 still allows a view and 50 does not. A limit of 0 or less
// switches the check off.
bool AdsController::IsRewardAdsLimitReached() const {
    return rules_.dailyRewardAdsLimit > 0 && rewardCount_ >= rules_.dailyRewardAdsLimit;
}

void AdsController::RefreshRewardAdsInformation() {
    // A count of another day no longer counts against today's limit.
    const std::string today = Today();
    if (engine::PlayerPrefs::GetString(kRewardDayKey) != today) {
        engine::PlayerPrefs::SetString(kRewardDayKey, today);
        engine::PlayerPrefs::SetInt(SaveKeys::RewardAdViewCount, 0);
    }
    // Read back after the possible reset, so the member and the stored count agree from here on.
    rewardCount_ = engine::PlayerPrefs::GetInt(SaveKeys::RewardAdViewCount);
}

void AdsController::IncreaseRewardAdsViewedCount() {
    // Refreshed first so that a view ending after midnight counts for the new day: 12 views from
    // yesterday become 0, then 1.
    RefreshRewardAdsInformation();
    ++rewardCount_;
    engine::PlayerPrefs::SetInt(SaveKeys::RewardAdViewCount, rewardCount_);
}

// Clears the success mark of the previous show, without which Update would drop this show's reward
// as already granted. At the daily limit it ends with a log line and raises no result event, so
// callers ask IsRewardAdsLimitReached beforehand.
void AdsController::ShowRewardAds(RewardAdTypeEnum kind) {
    rewardSuccess_ = false;
    rewardKind_ = kind;
    RefreshRewardAdsInformation();
    if (IsRewardAdsLimitReached()) {
        PrintLog::Log("Limit reached for the rewards ads to view.");
        return;
    }
    ShowLoadingPanel(_rewardAdLoadingPanelTimeOut, AdTypeEnum::Rewarded);
    StartCoroutine(EShowRewardAds(kind));
}

engine::Routine AdsController::EShowRewardAds(RewardAdTypeEnum /*kind*/) {
    // The overlay requested by ShowRewardAds appears only when Update runs, and this wait leaves
    // time for that before the ad is opened.
    co_await engine::RealSeconds(0.25);
    AdNetworkInterface* fallback = Fallback();
    // The configured network goes first, then a loaded "admob". If neither has an ad, the wish is
    // remembered and RewardLoaded starts the show again, unless the loading timeout clears it
    // first.
    if (AdNetworkInterface* a = FirstNamed(rules_.adNetworks.rewardAd)) {
        if (a->IsRewardAdLoaded()) {
            FullAdIsBeingShown();
            a->ShowRewardAd();
        } else if (fallback && fallback->IsRewardAdLoaded()) {
            FullAdIsBeingShown();
            fallback->ShowRewardAd();
        } else {
            rewardShowPending_ = true;  // shown when one loads (RewardLoaded), or the overlay times out
        }
        co_return;
    }
    if (fallback && fallback->IsRewardAdLoaded()) fallback->ShowRewardAd();
}

// ---- banner

void AdsController::HideBannerAd() {
    // A waiting EShowBanner reads this flag after its pause and ends without showing anything if
    // it is still false.
    CanShowBannerAd = false;
    for (const engine::Ref<AdNetworkInterface>& ref : adapters)
        if (AdNetworkInterface* a = ref.Get()) a->HideBannerAd();
}

void AdsController::ShowBannerAd(GameBannerAdPosition position, bool largeBanner) {
    // The old banner is hidden even if the rules then forbid a new one. The order matters, as
    // HideBannerAd clears the flag that is set below.
    HideBannerAd();
    if (!rules_.adPlacements.banner) return;
    CanShowBannerAd = true;
    StartCoroutine(EShowBanner(position, largeBanner));
}

engine::Routine AdsController::EShowBanner(GameBannerAdPosition position, bool large) {
    // An empty name in the rules means "admob".
    const std::string network = rules_.adNetworks.bannerAd.empty() ? "admob" : rules_.adNetworks.bannerAd;
    bool matched = false;
    std::vector<engine::Ref<AdNetworkInterface>> list = adapters;  // the wait may outlive a change
    for (const engine::Ref<AdNetworkInterface>& ref : list) {
        AdNetworkInterface* a = ref.Get();
        if (!a || a->AdNetwork().empty() || a->AdNetwork() != network) continue;
        matched = true;
        // The size is chosen before the pause, and the loaded state is asked only after it.
        if (large) a->SwitchToLargeBanner();
        else a->SwitchToRectBanner();
        co_await engine::RealSeconds(2.0);
        // The adapter may have been destroyed during the pause, so the pointer is fetched again
        // instead of reused.
        a = ref.Get();
        if (!a || !CanShowBannerAd) co_return;
        AdNetworkInterface* fallback = Fallback();
        // The fallback steps in only if it has a banner and the chosen network has none. If
        // neither has one, the chosen adapter is still asked to show.
        if (!a->IsBannerAdLoaded() && fallback && fallback->IsBannerAdLoaded()) {
            PrintLog::Log("selected network not found for adaptive banner so attempting with google");
            fallback->ShowBannerAd(position);
            co_return;
        }
        PrintLog::Log("showing banner adaptive ads of the selected network");
        a->ShowBannerAd(position);
    }
    if (!matched) {
        AdNetworkInterface* fallback = Fallback();
        if (fallback && fallback->IsBannerAdLoaded()) {
            PrintLog::Log("backup adnetwork's adaptive banner loading");
            fallback->ShowBannerAd(position);
        }
    }
}

// ---- full-screen flag and overlay

void AdsController::ResetFullAdsShowingFlag(bool force) {
    if (force) {
        fullAdShown_ = false;
        TaskTimeOut::Cancel(kFullAdTimeout);
        return;
    }
    if (!fullAdShown_) {
        TaskTimeOut::Cancel(kFullAdTimeout);
        return;
    }
    engine::Ref<AdsController> self(this);
    TaskTimeOut::NewTimeOut(kFullAdTimeout, 3.0f, nullptr, [self] {
        if (AdsController* c = self.Get()) c->fullAdShown_ = false;
    });
}

void AdsController::AppOpenAdsBeingShown() {
    FullAdIsBeingShown();
    ShowLoadingPanel(5.0f, AdTypeEnum::AppOpen);
}

// Only an ad that was really shown starts the interstitial gap. The flag is forced down, without
// the delay used after an interstitial.
void AdsController::AppOpenAdClosed(bool adWasShown) {
    if (adWasShown) ResetAdsLoadingTime();
    ResetFullAdsShowingFlag(true);
    RequestOverlay(false);
}

// Keeps just the latest wish: a show followed by a hide before the next Update ends as a hide, and
// the panel never appears.
void AdsController::RequestOverlay(bool show) {
    overlayChangePending_ = true;
    overlayTarget_ = show;
}

void AdsController::ShowLoadingPanel(float timeout, AdTypeEnum type) {
    // Remembered so that OnLoadingTimedOut knows which kind of caller is waiting for an answer.
    loadingType_ = type;
    RequestOverlay(true);
    engine::Ref<AdsController> self(this);
    TaskTimeOut::NewTimeOut(kLoadingTimeout, timeout, nullptr, [self] {
        if (AdsController* c = self.Get()) c->OnLoadingTimedOut();
    });
}

// Answers the waiting caller with a failure when no ad came in time. Every type except Rewarded,
// app-open ads included, is reported as a closed interstitial.
void AdsController::OnLoadingTimedOut() {
    if (loadingType_ == AdTypeEnum::Rewarded) OnRewardAdsViewedSuccessfully().Raise(false);
    else OnInterstitialAdClosed().Raise(false);
    // Dropped so that a rewarded ad loading after the timeout does not open unasked.
    rewardShowPending_ = false;
    ResetFullAdsShowingFlag(false);
    RequestOverlay(false);
}

void AdsController::ShowHideAdLoadingPanel(bool show) { RequestOverlay(show); }

// Stops the timeout only; the overlay stays up until a hide is requested.
void AdsController::CancelAdsLoadingPanelTimer() { TaskTimeOut::Cancel(kLoadingTimeout); }

// Lasts until the overlay is next shown, as Update turns the item on again together with the
// panel.
void AdsController::HideLoadingText() {
    if (engine::GameObject* item = AdLoadingItem.Get()) item->SetActive(false);
}

// ---- adapter callbacks

void AdsController::InterstitialOpened() {
    // The loading timeout is not cancelled here but in Update, when this hide is carried out.
    RequestOverlay(false);
    OnInterstitialAdOpened().Raise();
}

// The new time gap starts before the event is raised, so a listener that asks for another
// interstitial at once meets the gap already.
void AdsController::InterstitialClosed() {
    ResetFullAdsShowingFlag(false);
    RequestOverlay(false);
    ResetAdsLoadingTime();
    OnInterstitialAdClosed().Raise(true);
    if (AdsManager* m = AdsManager::Instance()) m->ResetGameplayCounter();
}

// A failure does not start the time gap, so the next request may follow directly. Listeners get
// the close with false first and then the reason.
void AdsController::InterstitialFailed(const std::string& reason, bool toShow) {
    ResetFullAdsShowingFlag(false);
    RequestOverlay(false);
    OnInterstitialAdClosed().Raise(false);
    if (toShow) OnInterstitialAdFailedToShow().Raise(reason);
    else OnInterstitialAdFailedToLoad().Raise(reason);
}

void AdsController::RewardLoaded() {
    PrintLog::Log("Reward ad loaded");
    const bool loaded = IsRewardAdLoaded();
    // A show that was waiting goes through ShowRewardAds again, which repeats the daily limit
    // check and gives the overlay a fresh timeout. The mark is cleared first, as the new attempt
    // may have to set it again. Availability is not announced in this case.
    if (loaded && rewardShowPending_) {
        rewardShowPending_ = false;
        ShowRewardAds(rewardKind_);
        return;
    }
    OnRewardAdsAvailableToView.Raise(loaded);
}

void AdsController::RewardOpened() {
    PrintLog::Log("Reward ads opened ");
    RequestOverlay(false);
}

void AdsController::RewardFailedToLoad() {
    PrintLog::Log("Reward ad failed to load");
    RequestOverlay(false);
    ResetFullAdsShowingFlag(false);
    OnRewardAdsViewedSuccessfully().Raise(false);
}

// Only notes the result; the grant and the event follow in the next Update.
void AdsController::RewardResult(bool watched) {
    rewardCheckResult_ = watched;
    rewardCheckPending_ = true;
}

void AdsController::RewardClosed() {
    // Nothing to wait for if the reward was granted or a positive result is on its way. Otherwise
    // the adapter gets one second: a positive result 0.3 s after the close is granted by Update,
    // and the timeout then finds rewardSuccess_ set and leaves. If no result comes, the show is
    // noted as not watched.
    if (rewardSuccess_ || (rewardCheckPending_ && rewardCheckResult_)) return;
    engine::Ref<AdsController> self(this);
    TaskTimeOut::NewTimeOut(kRewardCallbackTimeout, 1.0f, nullptr, [self] {
        AdsController* c = self.Get();
        if (!c || c->rewardSuccess_ || c->rewardCheckPending_) return;
        c->rewardCheckResult_ = false;
        c->rewardCheckPending_ = true;
    });
}

// ---- per frame

void AdsController::Update() {
    if (overlayChangePending_) {
        // Cleared before the change is carried out. A hide also stops the loading timeout, which
        // would otherwise report a failure for an ad that has opened or ended.
        overlayChangePending_ = false;
        PrintLog::Log(std::string("AdLoadingPanel is showing: ") + (overlayTarget_ ? "True" : "False"));
        if (engine::GameObject* panel = AdLoadingPanel.Get()) panel->SetActive(overlayTarget_);
        if (!overlayTarget_) CancelAdsLoadingPanelTimer();
        else if (engine::GameObject* item = AdLoadingItem.Get()) item->SetActive(true);
    }
    if (rewardCheckPending_) {
        // Taken down before anything is raised, so that a result noted during the event is kept
        // for the next frame.
        rewardCheckPending_ = false;
        bool watched = rewardCheckResult_;
        PrintLog::Log(fmt::format("Reward ad failed to give reward and successfully wateched {}", watched ? "True" : "False"));
        ResetFullAdsShowingFlag(false);
        // The overlay part above has already run, so this takes effect in the next frame. A
        // listener of the event below that starts another ad makes the later request, and its
        // overlay wins.
        RequestOverlay(false);
        if (watched && rewardSuccess_) return;  // granted already for this show
        if (watched) {
            PrintLog::Log("reward ad complete and success");
            // Marked and counted before the event, so a repeated positive result is ignored and a
            // listener that asks for the daily limit sees this view included.
            rewardSuccess_ = true;
            IncreaseRewardAdsViewedCount();
            if (rewardKind_ == RewardAdTypeEnum::autoCoinReward) PrintLog::Log("Collect reward");
        }
        PrintLog::Log("should provide reward now ");
        OnRewardAdsViewedSuccessfully().Raise(watched);
        PrintLog::Log("reward should be received now");
    }
}

// Lists the members known to reflection by name. The rules are not among them: they start from
// their defaults and change through SetAdRule.
void AdsController::Describe(engine::Fields<AdsController>& f) {
    f("adapters", &AdsController::adapters);
    f("IsTestMode", &AdsController::IsTestMode);
    f("TimeoutForInterstitialAd", &AdsController::TimeoutForInterstitialAd);
    f("_rewardAdLoadingPanelTimeOut", &AdsController::_rewardAdLoadingPanelTimeOut);
    f("initialWaitSeconds", &AdsController::initialWaitSeconds);
    f("adapterWaitSeconds", &AdsController::adapterWaitSeconds);
    f("AdLoadingPanel", &AdsController::AdLoadingPanel);
    f("AdLoadingItem", &AdsController::AdLoadingItem);
}

ZEN_COMPONENT(AdsController);

}  // namespace GamePackages::Ads
