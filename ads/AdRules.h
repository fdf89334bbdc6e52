#pragma once
// AdRules: the ad rules of remote configuration key "app_adrule" (JSON, members in this order).
// A payload replaces the rules whole; a member the payload leaves out keeps its default (a payload
// is normally complete). A member of the wrong type fails the whole payload.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GamePackages::Ads {

struct AdPlacements {
    bool start = true;
    bool end = true;
    bool exit = true;
    bool restart = true;
    bool continueNew = true;
    bool banner = true;
};

// Per-placement network names, compared with an adapter's name exactly (case-sensitive).
struct AdNetworks {
    std::string bannerAd = "admob";
    std::string rewardAd = "admob";
    std::string start = "admob";
    std::string end = "admob";
    std::string exit = "admob";
    std::string restart = "admob";
    std::string continueNew = "admob";
};

struct AdRules {
    int rewardAdscapping = 60;       ///< carried, no effect
    int rewardAdGivecoins = 200;     ///< carried, no effect
    int dailyRewardAdsLimit = 50;    ///< rewarded views a day; <= 0: no limit
    int fullpageAdCap = 10;          ///< s after a full-screen ad closes before the next interstitial
    int bannerRefresh = 120;         ///< carried, no effect
    int adAfterWin = 0;              ///< carried, no effect
    std::vector<int> numberOfAdsPanelShowThres{1, 3, 4, 6};  ///< carried, no effect
    int numberOfSucessLevels = 2;    ///< level successes before the level-selection interstitial
    AdPlacements adPlacements;
    AdNetworks adNetworks;

    // The payload as parsed, or nothing with `error` saying why.
    static std::optional<AdRules> Parse(std::string_view json, std::string& error);
    std::string ToJson() const;
};

}  // namespace GamePackages::Ads
