#pragma once
// AdClient: where the game's ad adapter gets its creatives from.
//
// Two networks speak this one surface: HttpAdClient asks a configurable ad server (a small JSON
// protocol, see there), HouseAdClient serves the game's own creatives from content/ so that every
// format also works offline. A load always completes on the main thread in a later frame (never
// from inside Load), once, with a creative or with a one-line reason.

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine::sdk {

enum class AdFormat { Interstitial, InterstitialVideo, Rewarded, Banner, AppOpen };

// "interstitial", "interstitial_video", "rewarded", "banner", "app_open" (the protocol's names).
const char* ToString(AdFormat format);
bool FullScreen(AdFormat format);

struct AdRequest {
    std::string adUnitId;         ///< the ad unit asked for (a setting; may be empty for the house network)
    AdFormat format = AdFormat::Interstitial;
    bool childDirected = false;   ///< the player is a child: only child-safe creatives, no tracking
    bool nonPersonalized = false; ///< no personalised ads (under the age of consent, or no consent given)
    std::string keyword;          ///< one keyword; empty for banners
};

struct AdCreative {
    std::string id;          ///< the network's id of the creative (for logs)
    std::string title;       ///< headline; a text-table key for house creatives
    std::string text;        ///< body text (may be empty)
    std::string sprite;      ///< picture: a sprite id of the game's content (house creatives)
    engine::Image picture;   ///< picture sent by an ad server (decoded PNG; empty when none)
    std::string clickUrl;    ///< opened on a click; http(s) only, may be empty
    float durationSeconds = 5.0f;  ///< full-screen: the countdown before the close button shows
    std::string rewardType;  ///< rewarded: what is granted (e.g. "continue")
    int rewardAmount = 0;    ///< rewarded: how much
    std::string network;     ///< "house" or the ad server's host, for logs
};

struct AdLoadResult {
    bool ok = false;
    std::string error;  ///< one line, no keys or addresses beyond the host
    AdCreative creative;
};

class AdClient {
public:
    using Done = std::function<void(AdLoadResult)>;
    virtual ~AdClient() = default;
    virtual void Load(const AdRequest& request, Done done) = 0;
    // "house" or "server", for logs and the sim report.
    virtual const char* Kind() const = 0;
};

}  // namespace engine::sdk
