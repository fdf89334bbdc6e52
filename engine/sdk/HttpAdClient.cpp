/*
 * Fetches a creative from an ad server in one or two steps. Load posts the request built by
 * RequestBody and hands the answer to ParseReply; a creative without a picture address is
 * delivered at once, otherwise LoadPicture downloads and decodes the image first. The caller's
 * done travels along this chain and is called where it ends, with a creative or an error naming
 * the host. Replies are checked field by field, because their texts and addresses go on to be
 * shown, fetched or opened.
 */
#include "engine/sdk/HttpAdClient.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/net/Network.h"

namespace engine::sdk {

namespace {
using nlohmann::json;

constexpr std::size_t kMaxTitle = 200;
constexpr std::size_t kMaxText = 1000;
constexpr double kMaxDuration = 60.0;

bool IsHttp(const std::string& url) {
    const std::size_t scheme = url.rfind("https://", 0) == 0 ? 8 : url.rfind("http://", 0) == 0 ? 7 : 0;
    if (scheme == 0 || url.size() <= scheme || url[scheme] == '/' || url[scheme] == '-') return false;
    // Unsigned, because where char is signed a byte above 0x7f would be negative and fail the test
    // below as if it were a control character.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

// Missing and null both give an empty string without an error. On a wrong type error is set, and
// it is never cleared here, so a caller can read several members and check once. The limit counts
// bytes, not characters; longer text is cut, not refused.
std::string TextMember(const json& o, const char* name, std::size_t limit, std::string& error) {
    auto it = o.find(name);
    if (it == o.end() || it->is_null()) return {};
    if (!it->is_string()) {
        error = std::string("\"") + name + "\" must be text";
        return {};
    }
    std::string s = it->get<std::string>();
    if (s.size() > limit) s.resize(limit);
    return s;
}
}  // namespace

// host_ is computed from the member settings_, since the parameter has been moved from by then.
// This needs settings_ to be declared before host_ in the class.
HttpAdClient::HttpAdClient(World& world, AdServerSettings settings)
    : world_(&world), settings_(std::move(settings)), host_(net::HostOf(settings_.url)) {}

bool HttpAdClient::IsClickableUrl(const std::string& url) { return IsHttp(url); }

std::string HttpAdClient::RequestBody(const AdRequest& request) {
    nlohmann::ordered_json j;
    j["adUnit"] = request.adUnitId;
    j["format"] = ToString(request.format);
    j["childDirected"] = request.childDirected;
    j["nonPersonalized"] = request.nonPersonalized;
    // Sent even without a keyword, as an empty array, so the server sees the same members in each
    // request.
    j["keywords"] = json::array();
    if (!request.keyword.empty()) j["keywords"].push_back(request.keyword);
    return j.dump();
}

// Expects error to be empty on entry, because the check after the text members treats any content
// as a failure. The creative is built in a local and moved to out at the very end, so a refused
// reply leaves out untouched; pictureUrl may already have been written.
bool HttpAdClient::ParseReply(const std::string& body, AdCreative& out, std::string& pictureUrl, std::string& error) {
    json doc;
    if (!ParseJson(body, "ad reply", doc, error, nullptr, JsonLimits{1u << 20, 16})) return false;
    if (!doc.is_object()) {
        error = "the ad reply is not a JSON object";
        return false;
    }
    // Checked before the creative, so "noFill": true wins even if one is sent along. A false or
    // non-boolean value is ignored.
    if (auto nf = doc.find("noFill"); nf != doc.end() && nf->is_boolean() && nf->get<bool>()) {
        error = "no fill";
        return false;
    }
    auto it = doc.find("creative");
    if (it == doc.end() || !it->is_object()) {
        error = "the ad reply has no \"creative\" object";
        return false;
    }
    const json& c = *it;
    AdCreative creative;
    creative.id = TextMember(c, "id", 100, error);
    creative.title = TextMember(c, "title", kMaxTitle, error);
    creative.text = TextMember(c, "text", kMaxText, error);
    pictureUrl = TextMember(c, "imageUrl", 2000, error);
    creative.clickUrl = TextMember(c, "clickUrl", 2000, error);
    if (!error.empty()) return false;
    if (!pictureUrl.empty() && !IsHttp(pictureUrl)) {
        error = "the creative's \"imageUrl\" is not an http(s) address";
        return false;
    }
    // A bad click address costs the ad its click, not its display, whereas a bad picture address
    // above rejects the whole creative.
    if (!creative.clickUrl.empty() && !IsHttp(creative.clickUrl)) creative.clickUrl.clear();  // never opened
    if (auto d = c.find("durationSeconds"); d != c.end()) {
        if (!d->is_number() || !std::isfinite(d->get<double>()) || d->get<double>() < 0 ||
            d->get<double>() > kMaxDuration) {
            error = "\"durationSeconds\" must be a number from 0 to 60";
            return false;
        }
        creative.durationSeconds = d->get<float>();
    }
    if (auto r = c.find("reward"); r != c.end() && r->is_object()) {
        creative.rewardType = TextMember(*r, "type", 100, error);
        if (auto a = r->find("amount"); a != r->end() && a->is_number_integer()) creative.rewardAmount = a->get<int>();
        if (!error.empty()) return false;
    }
    // Either one is enough to show something, so a picture-only ad passes here, unlike in the
    // house network, where a title is required.
    if (creative.title.empty() && pictureUrl.empty()) {
        error = "the creative has neither a title nor a picture";
        return false;
    }
    out = std::move(creative);
    return true;
}

void HttpAdClient::Load(const AdRequest& request, Done done) {
    net::HttpRequest http;
    http.method = "POST";
    http.url = settings_.url;
    http.headers.push_back({"Content-Type", "application/json"});
    if (!settings_.key.empty()) http.headers.push_back({"api-key", settings_.key});
    http.body = RequestBody(request);
    http.connectTimeout = settings_.connectTimeout;
    http.timeout = settings_.timeout;
    http.maxBodyBytes = settings_.maxReplyBytes;
    const std::string host = host_;
    // Expires when the client is destroyed. The callback must test it before LoadPicture, which
    // reads world_ and settings_; a reply arriving later is dropped without calling done.
    std::weak_ptr<int> alive = alive_;
    net::Network::For(*world_).Send(std::move(http), [this, alive, host, done = std::move(done)](const net::HttpResponse& r) {
        if (alive.expired()) return;
        AdLoadResult result;
        // Nothing but status 200 goes on to parsing. A 204 is the server's way to say it has no
        // ad, and is worded as no fill instead of as a server error.
        if (!r.Arrived() || r.status != 200) {
            result.error = r.status == 204 ? "no fill from " + host : "ad server " + host + ": " + r.Describe();
            done(std::move(result));
            return;
        }
        std::string pictureUrl, error;
        if (!ParseReply(r.body, result.creative, pictureUrl, error)) {
            result.error = "ad server " + host + ": " + error;
            done(std::move(result));
            return;
        }
        result.creative.network = host;
        if (pictureUrl.empty()) {
            result.ok = true;
            done(std::move(result));
            return;
        }
        LoadPicture(std::move(pictureUrl), std::move(result.creative), done);
    });
}

// The callback captures no this, so a download already under way can still finish after the client
// is gone. The api-key header is not added here, as the picture may sit on a different host from
// the ad server.
void HttpAdClient::LoadPicture(std::string url, AdCreative creative, Done done) {
    net::HttpRequest http;
    http.url = std::move(url);
    http.connectTimeout = settings_.connectTimeout;
    http.timeout = settings_.timeout;
    http.maxBodyBytes = settings_.maxPictureBytes;
    // Taken before http is moved into Send. It names the picture's host in errors;
    // creative.network keeps the ad server's.
    const std::string host = net::HostOf(http.url);
    net::Network::For(*world_).Send(
        std::move(http), [host, creative = std::move(creative), done = std::move(done)](const net::HttpResponse& r) mutable {
            AdLoadResult result;
            if (!r.Ok()) {
                result.error = "ad picture from " + host + ": " + r.Describe();
                done(std::move(result));
                return;
            }
            std::string error;
            creative.picture = Image::Decode(reinterpret_cast<const std::uint8_t*>(r.body.data()), r.body.size(),
                                             "ad picture from " + host, &error);
            // A picture that was promised but cannot be decoded fails the whole load, even if the
            // creative has a title.
            if (creative.picture.empty()) {
                result.error = error;
                done(std::move(result));
                return;
            }
            result.ok = true;
            result.creative = std::move(creative);
            done(std::move(result));
        });
}

}  // namespace engine::sdk
