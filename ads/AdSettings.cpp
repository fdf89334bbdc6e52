/*
 * Turns the "ads" and "consent" parts of a settings document into an AdSettings and keeps one such
 * value per World. Load reads the file and hands its text to Parse, which starts from the defaults
 * and gives up at the first bad member, so a result is either complete or absent. Install stores
 * the value in a component of the World, and For finds it there or answers with shared defaults.
 * The small readers build the full member path into their messages.
 */
#include "ads/AdSettings.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonRead.h"
#include "engine/core/World.h"
#include "services/ServiceSettings.h"

namespace GamePackages::Ads {

namespace {
using nlohmann::json;

bool IsHttpUrl(const std::string& url) {
    const std::size_t scheme = url.rfind("https://", 0) == 0 ? 8 : url.rfind("http://", 0) == 0 ? 7 : 0;
    return scheme > 0 && url.size() > scheme && url[scheme] != '/' && url.find_first_of(" \t\r\n") == std::string::npos;
}

// An absent or null member keeps the value already in out. An empty text is accepted and stored,
// which leaves the address unset; any other text has to pass IsHttpUrl.
bool ReadUrl(const json& o, const std::string& where, const char* name, std::string& out, std::string& error) {
    auto it = o.find(name);
    if (it == o.end() || it->is_null()) return true;
    if (!it->is_string() || (!it->get<std::string>().empty() && !IsHttpUrl(it->get<std::string>()))) {
        error = "\"" + where + name + "\" must be an http:// or https:// address";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool ReadText(const json& o, const std::string& where, const char* name, std::string& out, std::string& error) {
    auto it = o.find(name);
    if (it == o.end() || it->is_null()) return true;
    if (!it->is_string()) {
        error = "\"" + where + name + "\" must be text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// where is the path of the object itself, so a wrong BannerId under "ads.adUnits.test" is reported
// as "ads.adUnits.test.BannerId".
bool ReadUnits(const json& o, const std::string& where, AdIdData& out, std::string& error) {
    if (!o.is_object()) {
        error = "\"" + where + "\" must be an object of ad-unit ids";
        return false;
    }
    const std::string w = where + ".";
    return ReadText(o, w, "IntrestitialId", out.IntrestitialId, error) && ReadText(o, w, "BannerId", out.BannerId, error) &&
           ReadText(o, w, "RewardId", out.RewardId, error) && ReadText(o, w, "NativeId", out.NativeId, error) &&
           ReadText(o, w, "AppOpenId", out.AppOpenId, error) &&
           ReadText(o, w, "IntrestitialVideoId", out.IntrestitialVideoId, error) &&
           ReadText(o, w, "LargeBannerId", out.LargeBannerId, error);
}

// Ties the settings to the lifetime of a World: For and Install look this component up by its
// type, so there is no global settings value to reset between worlds.
struct Holder final : engine::Component {
    AdSettings settings;
};
}  // namespace

std::optional<AdSettings> AdSettings::Parse(std::string_view text, std::string& error) {
    json doc;
    if (!engine::ParseJson(text, "service settings", doc, error)) return std::nullopt;
    if (!doc.is_object()) {
        error = "the settings must be a JSON object";
        return std::nullopt;
    }
    AdSettings s;
    if (auto ads = doc.find("ads"); ads != doc.end() && !ads->is_null()) {
        if (!ads->is_object()) {
            error = "\"ads\" must be an object";
            return std::nullopt;
        }
        if (!ReadUrl(*ads, "ads.", "url", s.adServerUrl, error) || !ReadText(*ads, "ads.", "key", s.adServerKey, error))
            return std::nullopt;
        if (auto t = ads->find("timeoutSeconds"); t != ads->end()) {
            // Unlike the addresses, a null here is an error. The type is tested first because
            // get<double> throws on a value that is not a number.
            if (!t->is_number() || !std::isfinite(t->get<double>()) || t->get<double>() < 0.05 || t->get<double>() > 120) {
                error = "\"ads.timeoutSeconds\" must be a number from 0.05 to 120";
                return std::nullopt;
            }
            // Seconds become whole milliseconds by rounding, not by cutting: 0.05 gives 50 and 2.5
            // gives 2500.
            s.adServerTimeout = std::chrono::milliseconds(std::llround(t->get<double>() * 1000));
        }
        if (auto units = ads->find("adUnits"); units != ads->end()) {
            if (!units->is_object()) {
                error = "\"ads.adUnits\" must be an object with \"test\" and \"live\"";
                return std::nullopt;
            }
            if (auto t = units->find("test"); t != units->end() && !ReadUnits(*t, "ads.adUnits.test", s.testAdUnits, error))
                return std::nullopt;
            if (auto l = units->find("live"); l != units->end() && !ReadUnits(*l, "ads.adUnits.live", s.liveAdUnits, error))
                return std::nullopt;
        }
        // Only a non-empty address selects the server; a key or ad units alone leave the source on
        // its default, the house ads.
        if (!s.adServerUrl.empty()) s.source = AdSource::Server;
    }
    if (auto c = doc.find("consent"); c != doc.end() && !c->is_null()) {
        if (!c->is_object()) {
            error = "\"consent\" must be an object";
            return std::nullopt;
        }
        if (!ReadUrl(*c, "consent.", "url", s.consentUrl, error) || !ReadUrl(*c, "consent.", "eeaUrl", s.eeaUrl, error) ||
            !ReadUrl(*c, "consent.", "privacyPolicyUrl", s.privacyPolicyUrl, error) ||
            !ReadText(*c, "consent.", "key", s.consentKey, error))
            return std::nullopt;
    }
    return s;
}

// One bad member costs the whole file: the result is then all defaults, not a mix. An empty
// message with default settings means that no text could be read, or that the file asked for
// nothing else.
AdSettings AdSettings::Load(const std::string& file, std::string& message) {
    std::filesystem::path path;
    std::string unread;  // the services report a missing or unreadable file once
    const std::optional<std::string> text = services::ServiceSettings::ReadFile(file, path, unread);
    message.clear();
    if (!text) return {};
    std::string error;
    std::optional<AdSettings> parsed = Parse(*text, error);
    if (!parsed) {
        message = "ad settings in '" + path.string() + "' are not usable (" + error + "); house ads, consent offline";
        return {};
    }
    return *parsed;
}

// The reference points into the holder, and Install assigns to that same object, so a caller that
// keeps the reference sees later settings. It must not outlive the holder. The defaults are one
// constant object shared by every World without a holder.
const AdSettings& AdSettings::For(engine::World& world) {
    if (Holder* h = world.FindObjectOfType<Holder>(true)) return h->settings;
    static const AdSettings defaults;
    return defaults;
}

void AdSettings::Install(engine::World& world, AdSettings settings) {
    // Installing again overwrites the existing holder's settings, which keeps a single holder for
    // For to find.
    Holder* h = world.FindObjectOfType<Holder>(true);
    if (!h) {
        engine::GameObject* host = world.CreateObject("[AdSettings]", &world.dontDestroyOnLoadScene());
        h = host->AddComponent<Holder>();
    }
    h->settings = std::move(settings);
}

}  // namespace GamePackages::Ads
