#pragma once
// HouseAdClient: the game's own ad network, for when no ad server is configured. Its creatives
// ("Try the garage", "Next level unlocked", ...) are a JSON file of the content
// (content/ads/HouseAds.json):
//   {"creatives": [{"id": "garage", "formats": ["interstitial", "rewarded", "banner", ...],
//                   "title": "Try the garage", "text": "...", "sprite": "levels/Delhi/OpenGround",
//                   "durationSeconds": 5, "clickUrl": "", "reward": {"type": "continue", "amount": 1}}]}
// Titles and texts are text-table keys (the ad view shows them in the player's language). Loads
// take the creatives for the asked format in turn and complete on the next frame; a format with
// no creative fails with "no house creative for <format>". House creatives are all child-safe and
// never personalised, so the request flags need no filtering here. A file that cannot be read
// leaves the network empty (every load fails) and says why once.

#include <string>
#include <vector>

#include "engine/sdk/AdClient.h"

namespace engine {
class World;
}

namespace engine::sdk {

class HouseAdClient final : public AdClient {
public:
    struct Entry {
        AdCreative creative;
        std::vector<AdFormat> formats;
    };

    // Reads `file`; `error` says why it could not (the network is then empty).
    HouseAdClient(World& world, const std::string& file, std::string& error);
    // Creatives given directly (tests).
    HouseAdClient(World& world, std::vector<Entry> entries);

    void Load(const AdRequest& request, Done done) override;
    const char* Kind() const override { return "house"; }
    const std::vector<Entry>& entries() const { return entries_; }

    static bool Parse(const std::string& text, std::vector<Entry>& out, std::string& error);

private:
    World* world_;
    std::vector<Entry> entries_;
    std::size_t next_[5] = {};
};

}  // namespace engine::sdk
