#pragma once
// AdSettings: where ads and consent come from, read from the same settings file as the online
// services (`--services FILE` or "$XDG_CONFIG_HOME/zentaro/services.json"):
//
//   "ads": {"url": "https://ads.example/serve", "key": "…", "timeoutSeconds": 8,
//           "adUnits": {"test": {"IntrestitialId": "…", "BannerId": "…", "RewardId": "…",
//                                "AppOpenId": "…", "IntrestitialVideoId": "…", ...},
//                       "live": {...}}},
//   "consent": {"url": "https://consent.example/info", "eeaUrl": "https://…/pubvendors",
//               "privacyPolicyUrl": "https://…/privacy"}
//
// Every member is optional. Without "ads.url" the ads come from the house network (the game's
// own creatives); the ad-unit ids are whatever the file says (empty ids are fine for the house
// network). Without "consent.url" the consent check is offline, which shows the consent form.
// The settings belong to a World (a hidden holder object, like the online services); a World
// nobody installed settings into uses the defaults (house ads, offline consent).

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "ads/AdTypes.h"

namespace engine {
class World;
}

namespace GamePackages::Ads {

enum class AdSource { None, House, Server };

struct AdSettings {
    AdSource source = AdSource::House;  ///< Server when "ads.url" is set
    std::string adServerUrl;
    std::string adServerKey;  ///< "api-key" header; never logged
    std::chrono::milliseconds adServerTimeout{8000};
    AdIdData testAdUnits;
    AdIdData liveAdUnits;
    std::string consentUrl;
    std::string eeaUrl;
    std::string privacyPolicyUrl;
    std::string consentKey;
    // The ad server is asked only once "consent" = 1 is stored (house ads until then); a run that
    // names its server itself (`zentaro sim --ads URL`) clears this.
    bool serverNeedsStoredConsent = true;

    // The "ads" and "consent" members of a settings document (other members are ignored).
    static std::optional<AdSettings> Parse(std::string_view text, std::string& error);
    // From the settings file (`file`, else the default one). A missing default file gives the
    // defaults; a bad file gives the defaults and a one-line `message`.
    static AdSettings Load(const std::string& file, std::string& message);

    // The settings of `world` (defaults when none were installed).
    static const AdSettings& For(engine::World& world);
    static void Install(engine::World& world, AdSettings settings);
};

}  // namespace GamePackages::Ads
