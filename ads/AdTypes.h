#pragma once
// The ad layer's shared enumerations and the ad-unit identifiers of one platform.

#include <string>

namespace GamePackages::Ads {

enum class AdTypeEnum { Intrestitial = 0, Banner = 1, Rewarded = 2, NativeAd = 3, AppOpen = 4, InterstitialVideo = 5, LargeBanner = 6 };

// An adapter's network name is the enumerator's name: "admob", "is", "applovin".
enum class AdNetworkTypeEnum { admob = 0, is = 1, applovin = 2 };
const char* NetworkName(AdNetworkTypeEnum network);

enum class GameBannerAdPosition {
    Top = 0, Topright = 1, Topleft = 2, Middlecenter = 3, Middleright = 4, Middleleft = 5, Bottom = 6, Bottomright = 7, Bottomleft = 8
};

// The seven ad-unit identifiers of one platform. They are settings (ads.adUnits in
// services.json), never built into the program.
struct AdIdData {
    std::string IntrestitialId;
    std::string BannerId;
    std::string RewardId;
    std::string NativeId;
    std::string AppOpenId;
    std::string IntrestitialVideoId;
    std::string LargeBannerId;
};

}  // namespace GamePackages::Ads
