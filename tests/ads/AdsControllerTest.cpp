// The ad controller's decisions: the interstitial gap and placements, the rewarded path with its
// pending show, time-outs and the once-only reward, the daily limit, network names, banners.
#include "tests/ads/AdsFixture.h"

#include <vector>

using GamePackages::Ads::AdNetworkTypeEnum;
using GamePackages::Ads::GameBannerAdPosition;

namespace {
// Keeps what three controller events report, in the order they arrive, so a test can compare whole
// sequences. The events are reached through static functions and the handlers capture `this`, so a
// Recorder must stay at one address and unsubscribe before it goes.
struct Recorder {
    std::vector<std::string> failed;
    std::vector<bool> closed;
    std::vector<bool> rewarded;
    engine::EventToken a, b, c;
    Recorder() {
        using C = GamePackages::Ads::AdsController;
        a = C::OnInterstitialAdFailedToLoad().Add([this](std::string r) { failed.push_back(r); });
        b = C::OnInterstitialAdClosed().Add([this](bool shown) { closed.push_back(shown); });
        c = C::OnRewardAdsViewedSuccessfully().Add([this](bool w) { rewarded.push_back(w); });
    }
    ~Recorder() {
        using C = GamePackages::Ads::AdsController;
        // Without these removals a later Raise, even one from another test's controller, would
        // call into a destroyed Recorder.
        C::OnInterstitialAdFailedToLoad().Remove(a);
        C::OnInterstitialAdClosed().Remove(b);
        C::OnRewardAdsViewedSuccessfully().Remove(c);
    }
};
}  // namespace

TEST_F(AdsTest, InitWaitsThenStartsEachAdapterOnce) {
    Start({AdNetworkTypeEnum::admob, AdNetworkTypeEnum::is});
    // The waits replace the zeros set by Start and must be in place before Init. They add up
    // before the first adapter: 3 + 3 = 6 s, so nothing has started at 5.9 s, the first has at 6.2
    // s and the second, one adapter wait later, at 9.3 s.
    controller->initialWaitSeconds = 3;
    controller->adapterWaitSeconds = 3;
    controller->Init();
    // The repeated call must not begin a second run. The sum checked after ten more seconds would
    // exceed 2 if it did.
    controller->Init();
    Seconds(5.9);
    EXPECT_EQ(fakes[0]->initialized, 0);
    Seconds(0.3);
    EXPECT_EQ(fakes[0]->initialized, 1);
    EXPECT_EQ(fakes[1]->initialized, 0);
    Seconds(3.1);
    EXPECT_EQ(fakes[1]->initialized, 1);
    Seconds(10);
    EXPECT_EQ(fakes[0]->initialized + fakes[1]->initialized, 2);
}

TEST_F(AdsTest, FirstInterstitialIsNotHeldBackAndTheNextWaitsForTheGap) {
    StartInitialised();
    Recorder r;
    controller->ShowAdGameReplay();
    EXPECT_EQ(fakes[0]->interstitialShows, 1);
    // No frame has been stepped yet: the fake raises its opened event inside the show call, and
    // the controller takes it at once.
    EXPECT_TRUE(controller->IsFullAdsShowing());
    fakes[0]->OnInterstitialAdClosed.Raise();
    EXPECT_EQ(r.closed, (std::vector<bool>{true}));

    // A refusal is reported twice, as a reason and as a close with false, so a caller that waits
    // for the close alone still gets an answer.
    controller->ShowAdGameReplay();
    ASSERT_EQ(r.failed.size(), 1u);
    EXPECT_EQ(r.failed[0], "time interval for interstitial ad is not complete yet.");
    EXPECT_EQ(r.closed.back(), false);
    EXPECT_EQ(fakes[0]->interstitialShows, 1);
    // 10.2 s is 612 frames. The refused request above must not have restarted the gap, or this one
    // would be refused too.
    Seconds(10.2);  // fullpageAdCap
    controller->ShowAdGameReplay();
    EXPECT_EQ(fakes[0]->interstitialShows, 2);
}

TEST_F(AdsTest, EveryInterstitialRequestEnds) {
    Start();
    Recorder r;
    controller->ShowAdGameReplay();  // not initialised: starts it and reports
    EXPECT_EQ(r.failed, (std::vector<std::string>{"ads is not initialized"}));
    EXPECT_EQ(r.closed, (std::vector<bool>{false}));
    // The refused request has itself begun the initialisation. With both waits at zero these
    // frames let it finish, so the next refusal is about the placement.
    Frames(3);

    AdsController::OnInterstitialAdFailedToLoad().Raise("");  // (nothing listens but the recorder)
    // The lists are compared whole further down, so earlier entries have to go first.
    r.failed.clear();
    r.closed.clear();
    controller->RemoteDataFetched("app_adrule", R"({"adPlacements": {"restart": false}})");
    controller->ShowAdGameReplay();
    EXPECT_EQ(r.failed, (std::vector<std::string>{"ad is not set to show at game replay"}));

    // This rule has no adPlacements part, yet the request now gets past the placement check: new
    // data replaces the earlier switch, and a placement left unnamed is allowed.
    controller->RemoteDataFetched("app_adrule", R"({"adNetworks": {"restart": "applovin"}})");
    fakes[0]->interstitialLoaded = false;  // no adapter named "applovin", and the fallback has none
    controller->ShowAdGameReplay();
    // The reason is the network name with the text joined on directly, without a space, and the
    // comparison is exact.
    EXPECT_EQ(r.failed.back(), "applovinnot found");
    EXPECT_EQ(r.closed.back(), false);

    // An adapter that opens nothing: the overlay time-out ends the request.
    controller->RemoteDataFetched("app_adrule", "{}");
    fakes[0]->interstitialLoaded = true;
    // Counts the call but raises no opened event, unlike its base, so no adapter callback can end
    // the request.
    struct Silent : FakeAdapter {
        void ShowInterstitialAd() override { ++interstitialShows; }
    };
    Silent* silent = world->CreateObject("Silent")->AddComponent<Silent>();
    // With the list replaced, the loaded fake from Start cannot take the request instead.
    controller->adapters = {silent};
    const std::size_t before = r.closed.size();
    controller->ShowAdGameReplay();
    EXPECT_EQ(silent->interstitialShows, 1);
    Seconds(3.5);
    // Exactly one more close, with false: the time-out must neither leave the request open nor
    // report it twice.
    EXPECT_EQ(r.closed.size(), before + 1);
    EXPECT_FALSE(r.closed.back());
}

TEST_F(AdsTest, NetworkNamesMatchCaseSensitivelyAndFallBackToAdmob) {
    // The order matters: with `is` first and loaded, a match that ignored case would show its ad
    // on fakes[0].
    Start({AdNetworkTypeEnum::is, AdNetworkTypeEnum::admob});
    controller->Init();
    Frames(3);
    controller->RemoteDataFetched("app_adrule", R"({"adNetworks": {"restart": "IS"}})");
    controller->ShowAdGameReplay();
    EXPECT_EQ(fakes[0]->interstitialShows, 0);  // "IS" is not "is"
    EXPECT_EQ(fakes[1]->interstitialShows, 1);  // the admob fallback
}

TEST_F(AdsTest, SkipOnceAfterARewardedContinue) {
    StartInitialised();
    // The skip is spent by one request. The first call is refused through onFailedToLoadAd, and
    // the second shows an ad without any time passing, so the refusal does not start the gap.
    manager->SkipNextInterstitial();
    int refused = 0;
    manager->onFailedToLoadAd.Add([&](bool) { ++refused; });
    manager->GetInterstilerAd();
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(fakes[0]->interstitialShows, 0);
    manager->GetInterstilerAd();
    EXPECT_EQ(fakes[0]->interstitialShows, 1);
}

TEST_F(AdsTest, BackToLevelsAdNeedsEnoughSuccesses) {
    StartInitialised();
    int done = 0;
    // One success is too few and two are enough. A refused call still runs its callback, so the
    // way back to the levels is not blocked.
    manager->IncrementSucess();
    manager->BackToLevelsAd([&] { ++done; });
    EXPECT_EQ(done, 1);  // refused at once
    EXPECT_EQ(fakes[0]->interstitialShows, 0);
    manager->IncrementSucess();
    manager->BackToLevelsAd([&] { ++done; });
    EXPECT_EQ(fakes[0]->interstitialShows, 1);
    // Showing the ad uses up the successes, so the count starts again from zero.
    EXPECT_EQ(manager->levelSuccesses(), 0);
    EXPECT_EQ(done, 1);  // waits for the close
    fakes[0]->OnInterstitialAdClosed.Raise();
    EXPECT_EQ(done, 2);
    // The callback was dropped when the close ran it, so `done` stays at 2.
    fakes[0]->OnInterstitialAdLoadFailed.Raise("late");  // a second outcome does not run it again
    EXPECT_EQ(done, 2);
}

TEST_F(AdsTest, RewardIsGrantedOnTheNextFrameOnceAndNotForAnEarlyClose) {
    StartInitialised();
    Recorder r;
    int watched = 0;
    // Counts true results alone, so the early close further down leaves it at 1.
    manager->RewardedAdWatched().Add([&](bool w) { watched += w ? 1 : 0; });
    manager->ContinueAdShow();
    // The request does not reach the adapter at once; 0.3 s, or 18 frames, is enough for it.
    Seconds(0.3);
    ASSERT_EQ(fakes[0]->rewardShows, 1);
    fakes[0]->FinishReward(true);
    EXPECT_TRUE(r.rewarded.empty());  // handled in the next frame
    Frames(1);
    EXPECT_EQ(r.rewarded, (std::vector<bool>{true}));
    fakes[0]->OnRewardAdRewardSuccess.Raise(true);  // a repeated callback
    // Two seconds give a delayed second grant time to appear. The event list, the manager's count
    // and the stored count must all still show one view.
    Seconds(2);
    EXPECT_EQ(r.rewarded, (std::vector<bool>{true}));
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(controller->rewardedViewCount(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("key_reward_ad_view_count"), 1);

    manager->ContinueAdShow();
    Seconds(0.3);
    fakes[0]->FinishReward(false);  // closed before the end: no reward callback comes
    // A close without a reward is settled after some time, not in the next frame, and ends as
    // false without adding to the view count.
    Seconds(1.5);
    EXPECT_EQ(r.rewarded, (std::vector<bool>{true, false}));
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(controller->rewardedViewCount(), 1);
}

TEST_F(AdsTest, RewardedAdNotLoadedYet) {
    StartInitialised();
    Recorder r;
    fakes[0]->rewardLoaded = false;
    manager->ContinueAdShow();
    // The request stays pending meanwhile: nothing is shown and nothing has been given up.
    Seconds(2);
    EXPECT_EQ(fakes[0]->rewardShows, 0);
    fakes[0]->rewardLoaded = true;
    // The flag is set before the event, so a handler that asks IsRewardAdLoaded finds the ad
    // ready.
    fakes[0]->OnRewardAdLoaded.Raise();  // loads within the overlay's time: shown at once
    Seconds(0.3);
    EXPECT_EQ(fakes[0]->rewardShows, 1);

    fakes[0]->FinishReward(true);
    Frames(2);
    // Drops the true result of the first show, so the comparison after the time-out sees the
    // second request alone.
    r.rewarded.clear();
    fakes[0]->rewardLoaded = false;
    manager->ContinueAdShow();
    Seconds(6);  // never loads: the overlay time-out says "not watched"
    EXPECT_EQ(r.rewarded, (std::vector<bool>{false}));
    fakes[0]->rewardLoaded = true;
    fakes[0]->OnRewardAdLoaded.Raise();  // too late: the request is over
    Seconds(0.5);
    // Still 1, from the first show: the time-out also cleared the pending show.
    EXPECT_EQ(fakes[0]->rewardShows, 1);
}

TEST_F(AdsTest, TheDailyLimitHoldsAcrossARestartAndANewDayStartsAgain) {
    StartInitialised();
    controller->RemoteDataFetched("app_adrule", R"({"dailyRewardAdsLimit": 2})");
    for (int i = 0; i < 2; ++i) controller->IncreaseRewardAdsViewedCount();
    EXPECT_TRUE(controller->IsRewardAdsLimitReached());
    // The fake still has a loaded ad, so it is the limit alone that makes this false.
    EXPECT_FALSE(manager->IsRewardedAdAvailable());

    Start();  // the game again, same store, same day
    // The new controller has no rule yet, so the limit is sent again; the count of 2 comes from
    // the store.
    controller->RemoteDataFetched("app_adrule", R"({"dailyRewardAdsLimit": 2})");
    controller->Init();
    Frames(3);
    EXPECT_EQ(controller->rewardedViewCount(), 2);
    manager->ContinueAdShow();
    Seconds(1);
    EXPECT_TRUE(Logged("Limit reached for the rewards ads to view."));
    EXPECT_EQ(fakes[0]->rewardShows, 0);

    // Zero switches the limit off, although the stored count is still 2.
    controller->RemoteDataFetched("app_adrule", R"({"dailyRewardAdsLimit": 0})");  // no limit
    EXPECT_FALSE(controller->IsRewardAdsLimitReached());

    controller->RemoteDataFetched("app_adrule", R"({"dailyRewardAdsLimit": 2})");
    day = "2026-12-31";
    // The refresh compares the day and clears the count. The limit of 2 still holds, and 0 of 2
    // makes an ad available again.
    controller->RefreshRewardAdsInformation();
    EXPECT_EQ(controller->rewardedViewCount(), 0);
    EXPECT_TRUE(manager->IsRewardedAdAvailable());
}

TEST_F(AdsTest, TheGapStartsAfreshAfterARestart) {
    StartInitialised();
    controller->ShowAdGameReplay();
    fakes[0]->OnInterstitialAdClosed.Raise();
    EXPECT_FALSE(controller->IsInterstitialAdsTimeGapUp());
    // Only four frames pass during the restart, so the gap is up because the time of the last ad
    // is not carried over, not because it ran out.
    StartInitialised();
    EXPECT_TRUE(controller->IsInterstitialAdsTimeGapUp());
}

TEST_F(AdsTest, BannerShowsAfterTheWaitAndFallsBackToAdmob) {
    Start({AdNetworkTypeEnum::is, AdNetworkTypeEnum::admob});
    controller->Init();
    Frames(3);
    controller->RemoteDataFetched("app_adrule", R"({"adNetworks": {"bannerAd": "is"}})");
    // The named network exists but has no banner ready, so the choice moves on to admob at index
    // 1.
    fakes[0]->bannerLoaded = false;
    manager->GetBannerAd();
    // The permission is set at once while the show itself waits: no banner after 1 s, one after
    // 2.2 s.
    EXPECT_TRUE(controller->CanShowBannerAd);
    Seconds(1);
    EXPECT_EQ(fakes[0]->bannerShows + fakes[1]->bannerShows, 0);
    Seconds(1.2);
    EXPECT_EQ(fakes[0]->bannerShows, 0);
    EXPECT_EQ(fakes[1]->bannerShows, 1);
    manager->CloseBannerAd();
    EXPECT_FALSE(controller->CanShowBannerAd);

    controller->RemoteDataFetched("app_adrule", R"({"adPlacements": {"banner": false}})");
    manager->GetBannerAd();
    Seconds(2.5);
    // The count stays at 1 after more than the full wait, so the refusal is not merely a delay.
    EXPECT_EQ(fakes[1]->bannerShows, 1);
}
