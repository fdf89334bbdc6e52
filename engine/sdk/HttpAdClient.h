#pragma once
// HttpAdClient: creatives from an ad server, over the game's HTTP client.
//
// Protocol (one POST per load, JSON both ways):
//   request   {"adUnit": "...", "format": "interstitial" | "interstitial_video" | "rewarded" |
//              "banner" | "app_open", "childDirected": bool, "nonPersonalized": bool,
//              "keywords": ["..."]}                       (header "api-key" when a key is set)
//   reply 200 {"creative": {"id": "...", "title": "...", "text": "...", "imageUrl": "https://...",
//              "clickUrl": "https://...", "durationSeconds": 5,
//              "reward": {"type": "continue", "amount": 1}}}
//   reply 200 {"noFill": true} or 204: nothing to show (a failed load).
// A creative needs a title or a picture. "imageUrl" (http/https) is fetched with a second GET and
// must be a PNG; a picture that fails fails the load. A click address that is not http(s) is
// dropped (the creative still shows). Every other status, a time-out, a body over the limit or a
// reply that does not parse fails the load with one line naming only the server's host.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/sdk/AdClient.h"

namespace engine {
class World;
}

namespace engine::sdk {

struct AdServerSettings {
    std::string url;  ///< http:// or https://
    std::string key;  ///< sent as "api-key"; never logged
    std::chrono::milliseconds connectTimeout{3000};  ///< > 0
    std::chrono::milliseconds timeout{8000};         ///< whole exchange, > 0
    std::size_t maxReplyBytes = 64 * 1024;           ///< the JSON reply
    std::size_t maxPictureBytes = 2u << 20;          ///< the PNG of a creative
};

class HttpAdClient final : public AdClient {
public:
    HttpAdClient(World& world, AdServerSettings settings);
    void Load(const AdRequest& request, Done done) override;
    const char* Kind() const override { return "server"; }

    // The request body for `request` (tests check what is sent).
    static std::string RequestBody(const AdRequest& request);
    // Reads a reply body; false with `error` for no fill or a bad reply. `pictureUrl` gets the
    // creative's picture address (empty when none).
    static bool ParseReply(const std::string& body, AdCreative& out, std::string& pictureUrl, std::string& error);
    // Whether a click may open `url` (http or https, a host, no spaces or control characters).
    static bool IsClickableUrl(const std::string& url);

private:
    void LoadPicture(std::string url, AdCreative creative, Done done);

    World* world_;
    AdServerSettings settings_;
    std::string host_;
    // Replies that arrive after the client went are dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine::sdk
