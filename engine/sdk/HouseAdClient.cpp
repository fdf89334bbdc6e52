/*
 * Serves ads from a list of creatives held in memory, taking those that fit a format in rotation.
 * Parse turns the JSON text into entries and is strict about what a creative cannot do without;
 * the file constructor runs it once and keeps nothing if any entry is bad. Load then picks from
 * entries_, advances the counter of the asked format and posts the result through Network, so
 * callers see the same timing as with a server.
 */
#include "engine/sdk/HouseAdClient.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/net/Network.h"
#include "engine/sdk/HttpAdClient.h"

namespace engine::sdk {

namespace {
using nlohmann::json;

// Goes through ToString, so the names accepted in the file are exactly those the protocol uses,
// case included. On false, out is left unchanged.
bool FormatNamed(const std::string& name, AdFormat& out) {
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::InterstitialVideo, AdFormat::Rewarded, AdFormat::Banner,
                       AdFormat::AppOpen})
        if (name == ToString(f)) {
            out = f;
            return true;
        }
    return false;
}

// A member of the wrong type reads like a missing one. For "id" and "title" Parse then reports it
// as absent; for the others it just stays empty.
std::string Text(const json& o, const char* name) {
    auto it = o.find(name);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

// Stops at the first bad entry. The ones before it are already in out by then, so a caller that
// wants all or nothing must clear it on false, as the constructor does.
bool HouseAdClient::Parse(const std::string& text, std::vector<Entry>& out, std::string& error) {
    json doc;
    if (!ParseJson(text, "house ads", doc, error)) return false;
    auto list = doc.is_object() ? doc.find("creatives") : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        error = "house ads: expected {\"creatives\": [...]}";
        return false;
    }
    out.clear();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& c = (*list)[i];
        const std::string where = "house ads: creatives[" + std::to_string(i) + "]";
        if (!c.is_object()) {
            error = where + " is not an object";
            return false;
        }
        Entry e;
        e.creative.id = Text(c, "id");
        e.creative.title = Text(c, "title");
        e.creative.text = Text(c, "text");
        e.creative.sprite = Text(c, "sprite");
        e.creative.clickUrl = Text(c, "clickUrl");
        e.creative.network = "house";
        if (!e.creative.clickUrl.empty() && !HttpAdClient::IsClickableUrl(e.creative.clickUrl)) {
            error = where + ": \"clickUrl\" must be an http(s) address";
            return false;
        }
        // Without the member the default of 5 seconds stays; 0 and 60 are both accepted.
        if (auto d = c.find("durationSeconds"); d != c.end()) {
            if (!d->is_number() || d->get<double>() < 0 || d->get<double>() > 60) {
                error = where + ": \"durationSeconds\" must be a number from 0 to 60";
                return false;
            }
            e.creative.durationSeconds = d->get<float>();
        }
        // The reward is optional and read leniently: a non-object is ignored, and an amount such
        // as 1.5 or "2" leaves rewardAmount at 0.
        if (auto r = c.find("reward"); r != c.end() && r->is_object()) {
            e.creative.rewardType = Text(*r, "type");
            if (auto a = r->find("amount"); a != r->end() && a->is_number_integer()) e.creative.rewardAmount = a->get<int>();
        }
        auto formats = c.find("formats");
        if (formats == c.end() || !formats->is_array() || formats->empty()) {
            error = where + ": \"formats\" must list the formats it serves";
            return false;
        }
        // Duplicates are kept. An entry listing "banner" twice is collected twice by Load and so
        // gets two turns per round.
        for (const json& f : *formats) {
            AdFormat format{};
            if (!f.is_string() || !FormatNamed(f.get<std::string>(), format)) {
                error = where + ": unknown format " + f.dump();
                return false;
            }
            e.formats.push_back(format);
        }
        if (e.creative.id.empty() || e.creative.title.empty()) {
            error = where + " needs an \"id\" and a \"title\"";
            return false;
        }
        out.push_back(std::move(e));
    }
    return true;
}

HouseAdClient::HouseAdClient(World& world, const std::string& file, std::string& error) : world_(&world) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // Inserting an empty stream buffer sets the failbit, so an empty file is also reported as
    // unreadable.
    if (!in || !(text << in.rdbuf())) {
        error = "house ads: cannot read " + file;
        return;
    }
    if (!Parse(text.str(), entries_, error)) entries_.clear();
}

HouseAdClient::HouseAdClient(World& world, std::vector<Entry> entries) : world_(&world), entries_(std::move(entries)) {}

void HouseAdClient::Load(const AdRequest& request, Done done) {
    AdLoadResult result;
    std::vector<const Entry*> fitting;
    for (const Entry& e : entries_)
        for (AdFormat f : e.formats)
            if (f == request.format) fitting.push_back(&e);
    if (fitting.empty()) {
        result.error = std::string("no house creative for ") + ToString(request.format);
    } else {
        // One counter per format, indexed by the enum value, so next_ needs a slot for each
        // AdFormat. With three fitting creatives the picks run 0, 1, 2, 0; asking for banners does
        // not disturb the turn of rewarded ads.
        std::size_t& next = next_[static_cast<int>(request.format)];
        result.ok = true;
        // Copied out of the entry, so the posted callback does not depend on entries_ or on this
        // client.
        result.creative = fitting[next % fitting.size()]->creative;
        ++next;
    }
    // As from any network: the answer comes in a later frame.
    net::Network::For(*world_).Post(
        [result = std::move(result), done = std::move(done)]() mutable { done(std::move(result)); });
}

}  // namespace engine::sdk
