/*
 * Reads the ad rules out of a JSON text and writes them back. Parse starts from an AdRules holding
 * its defaults and passes each member through the Read overload for its type, first the top-level
 * members, then those of the two nested objects. The first failure stops the chain through
 * short-circuiting, leaves its message in the shared error string and discards the rules gathered
 * so far. ToJson writes the same member names, so its text can be read back by Parse.
 */
#include "ads/AdRules.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

namespace GamePackages::Ads {

namespace {
using nlohmann::json;

// Each reader keeps the default when the member is absent and fails on a wrong type.
bool Read(const json& o, const char* name, int& out, std::string& error) {
    auto it = o.find(name);
    if (it == o.end()) return true;
    // A number written with a fraction or an exponent, such as 3.0, is a float to the JSON library
    // and is refused here.
    if (!it->is_number_integer()) {
        error = std::string("\"") + name + "\" must be a whole number";
        return false;
    }
    const long long v = it->get<long long>();
    // The value is read wide first so that 3000000000 is refused instead of wrapping when it is
    // narrowed to int. The lower bound is -2147483647, so -2147483648 is refused as well.
    if (v < -2147483647LL || v > 2147483647LL) {
        error = std::string("\"") + name + "\" is out of range";
        return false;
    }
    out = static_cast<int>(v);
    return true;
}
bool Read(const json& o, const char* name, bool& out, std::string& error) {
    auto it = o.find(name);
    if (it == o.end()) return true;
    if (!it->is_boolean()) {
        error = std::string("\"") + name + "\" must be true or false";
        return false;
    }
    out = it->get<bool>();
    return true;
}
bool Read(const json& o, const char* name, std::string& out, std::string& error) {
    auto it = o.find(name);
    if (it == o.end()) return true;
    if (!it->is_string()) {
        error = std::string("\"") + name + "\" must be text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}
bool Read(const json& o, const char* name, std::vector<int>& out, std::string& error) {
    auto it = o.find(name);
    if (it == o.end()) return true;
    if (!it->is_array()) {
        error = std::string("\"") + name + "\" must be a list of whole numbers";
        return false;
    }
    // Filled aside and moved over only once every element has passed, so a bad element halfway, as
    // in [1, 3, "x"], leaves the caller's list as it was.
    std::vector<int> v;
    for (const json& e : *it) {
        if (!e.is_number_integer()) {
            error = std::string("\"") + name + "\" must be a list of whole numbers";
            return false;
        }
        v.push_back(e.get<int>());
    }
    out = std::move(v);
    return true;
}
// Returns null both for an absent member and for one that is not an object; only the second sets
// error. Callers must therefore pass an empty error and look at it after a null result. The
// pointer aims into o and is valid only as long as that document is alive and unchanged.
const json* Object(const json& o, const char* name, std::string& error) {
    auto it = o.find(name);
    if (it == o.end()) return nullptr;
    if (!it->is_object()) error = std::string("\"") + name + "\" must be an object";
    return it->is_object() ? &*it : nullptr;
}
}  // namespace

std::optional<AdRules> AdRules::Parse(std::string_view text, std::string& error) {
    json doc;
    if (!engine::ParseJson(text, "app_adrule", doc, error, nullptr, engine::JsonLimits{1u << 20, 16})) return std::nullopt;
    if (!doc.is_object()) {
        error = "the ad rules must be a JSON object";
        return std::nullopt;
    }
    AdRules r;
    // An empty error is part of the verdict after Object below, so text left from an earlier use
    // would fail a good payload.
    error.clear();
    bool ok = Read(doc, "rewardAdscapping", r.rewardAdscapping, error) &&
              Read(doc, "rewardAdGivecoins", r.rewardAdGivecoins, error) &&
              Read(doc, "dailyRewardAdsLimit", r.dailyRewardAdsLimit, error) &&
              Read(doc, "fullpageAdCap", r.fullpageAdCap, error) && Read(doc, "bannerRefresh", r.bannerRefresh, error) &&
              Read(doc, "adAfterWin", r.adAfterWin, error) &&
              Read(doc, "numberOfAdsPanelShowThres", r.numberOfAdsPanelShowThres, error) &&
              Read(doc, "numberOfSucessLevels", r.numberOfSucessLevels, error);
    if (ok) {
        if (const json* p = Object(doc, "adPlacements", error)) {
            AdPlacements& a = r.adPlacements;
            ok = Read(*p, "start", a.start, error) && Read(*p, "end", a.end, error) && Read(*p, "exit", a.exit, error) &&
                 Read(*p, "restart", a.restart, error) && Read(*p, "continueNew", a.continueNew, error) &&
                 Read(*p, "banner", a.banner, error);
        }
        // A null from Object leaves ok true; error then tells a missing object, which keeps the
        // defaults, from one of the wrong type, which fails.
        ok = ok && error.empty();
    }
    if (ok) {
        if (const json* n = Object(doc, "adNetworks", error)) {
            AdNetworks& a = r.adNetworks;
            ok = Read(*n, "bannerAd", a.bannerAd, error) && Read(*n, "rewardAd", a.rewardAd, error) &&
                 Read(*n, "start", a.start, error) && Read(*n, "end", a.end, error) && Read(*n, "exit", a.exit, error) &&
                 Read(*n, "restart", a.restart, error) && Read(*n, "continueNew", a.continueNew, error);
        }
        ok = ok && error.empty();
    }
    if (!ok) return std::nullopt;
    return r;
}

std::string AdRules::ToJson() const {
    // ordered_json keeps members in insertion order, where the plain json type would sort them by
    // name.
    nlohmann::ordered_json j;
    j["rewardAdscapping"] = rewardAdscapping;
    j["rewardAdGivecoins"] = rewardAdGivecoins;
    j["dailyRewardAdsLimit"] = dailyRewardAdsLimit;
    j["fullpageAdCap"] = fullpageAdCap;
    j["bannerRefresh"] = bannerRefresh;
    j["adAfterWin"] = adAfterWin;
    j["numberOfAdsPanelShowThres"] = numberOfAdsPanelShowThres;
    j["numberOfSucessLevels"] = numberOfSucessLevels;
    const AdPlacements& p = adPlacements;
    const AdNetworks& n = adNetworks;
    nlohmann::ordered_json nets;
    nets["bannerAd"] = n.bannerAd;
    nets["rewardAd"] = n.rewardAd;
    nets["start"] = n.start;
    nets["end"] = n.end;
    nets["exit"] = n.exit;
    nets["restart"] = n.restart;
    nets["continueNew"] = n.continueNew;
    j["adPlacements"] = nlohmann::ordered_json{{"start", p.start}, {"end", p.end}, {"exit", p.exit},
                                               {"restart", p.restart}, {"continueNew", p.continueNew},
                                               {"banner", p.banner}};
    j["adNetworks"] = nets;
    return j.dump();
}

}  // namespace GamePackages::Ads
