/*
 * Runs the ad code in simulated time against adapters that the test controls. Start builds a new
 * world and hands the fakes to the controller; Frames and Seconds then move the game loop and the
 * controller's clock together, so waits and time-outs pass without real waiting. The fakes raise
 * their opened events inside the show calls, while load, close and reward events come from the
 * test. The store and `day` outlive Start, which lets a test play a restart.
 */
#pragma once
// A World with the ad controller, the ad manager and adapters, a fresh in-memory store, the log
// captured, and clocks the test moves: the frame loop (1/60 s) and the controller's date-time.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "ads/AdNetworkInterface.h"
#include "ads/AdsController.h"
#include "ads/AdsManager.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/timing/TaskTimeOut.h"
#include "tests/engine/prefs/LogLines.h"

// An adapter whose ads load and open when the test says.
class FakeAdapter : public GamePackages::Ads::AdNetworkInterface {
public:
    bool interstitialLoaded = true, rewardLoaded = true, bannerLoaded = true;
    int interstitialShows = 0, rewardShows = 0, bannerShows = 0, initialized = 0, videoSwitches = 0, imageSwitches = 0;

    void InitializeAd() override { ++initialized; }
    void ShowInterstitialAd() override {
        ++interstitialShows;
        OnInterstitialAdOpened.Raise();
    }
    bool IsInterstitialAdLoaded() const override { return interstitialLoaded; }
    void SwitchToVideoInterstitial() override { ++videoSwitches; }
    void SwitchToImageTextIntersitial() override { ++imageSwitches; }
    void ShowBannerAd(GamePackages::Ads::GameBannerAdPosition) override { ++bannerShows; }
    void SwitchToLargeBanner() override {}
    void SwitchToRectBanner() override {}
    bool IsBannerAdLoaded() const override { return bannerLoaded; }
    void ShowRewardAd() override {
        ++rewardShows;
        OnRewardAdOpened.Raise();
    }
    bool IsRewardAdLoaded() const override { return rewardLoaded; }

    // The player watched (or closed early) the shown rewarded ad.
    void FinishReward(bool watched) {
        // The reward comes before the close. With `watched` false the close is the single sign the
        // controller gets.
        if (watched) OnRewardAdRewardSuccess.Raise(true);
        OnRewardAdLoadClosed.Raise();
    }
};

class AdsTest : public ::testing::Test {
protected:
    using AdsController = GamePackages::Ads::AdsController;
    using AdsManager = GamePackages::Ads::AdsManager;

    void SetUp() override {
        engine::PlayerPrefs::Close();
        engine::AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR);
        // Both functions are static on the controller and capture the fixture, so TearDown has to
        // take them back before the fixture dies.
        AdsController::SetClock([this] { return now; });
        AdsController::SetDayFunction([this] { return day; });
    }
    void TearDown() override {
        // The world goes first, while the clocks its components may use are still in place.
        world.reset();
        KelmoPlugins::TaskTimeOut::CancelAll();
        AdsController::SetClock(nullptr);
        AdsController::SetDayFunction(nullptr);
        engine::PlayerPrefs::Close();
    }

    // A new start of the game: a World with the controller, the manager and `names` adapters
    // (each FakeAdapter with the given network). The store is kept.
    void Start(std::vector<GamePackages::Ads::AdNetworkTypeEnum> names = {GamePackages::Ads::AdNetworkTypeEnum::admob}) {
        // The old world is destroyed before the new one exists, so two controllers are not alive
        // together. Pointers taken from it are dead from here on.
        world.reset();
        world = std::make_unique<engine::World>();
        engine::GameObject* root = world->CreateObject("Ads");
        manager = root->AddComponent<AdsManager>();
        controller = root->AddComponent<AdsController>();
        // Zero waits let Init finish within the few frames of StartInitialised. A test about the
        // waits sets its own values after Start.
        controller->initialWaitSeconds = 0;
        controller->adapterWaitSeconds = 0;
        manager->adsController = controller;
        fakes.clear();
        for (auto n : names) {
            FakeAdapter* a = world->CreateObject("Adapter")->AddComponent<FakeAdapter>();
            a->adNetworkTypeEnum = n;
            controller->adapters.emplace_back(a);
            fakes.push_back(a);
        }
        Frames(1);
    }
    void StartInitialised() {
        Start();
        controller->Init();
        Frames(3);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world->Step(1.0f / 60.0f);
            // One frame rounded up to whole microseconds: 600 frames give 10.0002 s, so the
            // date-time does not fall short of the loop.
            now += std::chrono::microseconds(16667);
        }
    }
    // Rounds to the nearest frame, since a bare cast would lose one when the product falls just
    // below a whole number: 0.3 s gives 18 frames.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* o = world->CreateObject(name);
        o->transform().SetParent(&parent->transform(), false);
        return o;
    }
    bool Logged(const std::string& text) const {
        for (const auto& l : log.All())
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }

    LogLines log;
    // A fixed start, so results do not depend on the machine's clock.
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point() + std::chrono::hours(24 * 365 * 50);
    std::string day = "2026-12-30";
    std::unique_ptr<engine::World> world;
    AdsController* controller = nullptr;
    AdsManager* manager = nullptr;
    // Borrowed pointers in the order of `names`; the world owns the adapters.
    std::vector<FakeAdapter*> fakes;
};
