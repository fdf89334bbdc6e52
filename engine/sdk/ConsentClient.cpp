/*
 * Combines two sources to decide whether the consent form is due and whether ads may be requested:
 * the player's choice, read from PlayerPrefs at each call, and the last server verdict, held in
 * members and so gone when the object is. RequestConsentInfoUpdate sends the current choice, and
 * its reply goes through ParseReply into those members before the caller's callback runs. A
 * failure takes the same path but leaves the strictest verdict behind. A stored choice outranks
 * the verdict in both formRequired and CanRequestAds.
 */
#include "engine/sdk/ConsentClient.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/net/Network.h"
#include "engine/prefs/PlayerPrefs.h"

namespace engine::sdk {

namespace {
const char* ChoiceName(ConsentChoice c) {
    switch (c) {
        case ConsentChoice::Personalized: return "personalized";
        case ConsentChoice::NonPersonalized: return "non_personalized";
        default: return "unknown";
    }
}
}  // namespace

ConsentClient::ConsentClient(World& world, ConsentServerSettings settings) : world_(&world), settings_(std::move(settings)) {}
ConsentClient::~ConsentClient() = default;

// A missing key or an unrecognised stored string counts as Unknown, so a damaged preference leads
// back to the form rather than to a guessed consent.
ConsentChoice ConsentClient::choice() const {
    const std::string stored = PlayerPrefs::GetString(kChoiceKey);
    if (stored == "personalized") return ConsentChoice::Personalized;
    if (stored == "non_personalized") return ConsentChoice::NonPersonalized;
    return ConsentChoice::Unknown;
}

void ConsentClient::SetChoice(ConsentChoice c) {
    // Unknown is stored as the absence of the key. While underAge_ is set, Personalized is written
    // as NonPersonalized, so the stored value itself is already restricted.
    if (c == ConsentChoice::Unknown) PlayerPrefs::DeleteKey(kChoiceKey);
    else PlayerPrefs::SetString(kChoiceKey, ChoiceName(underAge_ && c == ConsentChoice::Personalized ? ConsentChoice::NonPersonalized : c));
}

bool ConsentClient::CanRequestAds() const {
    // A stored choice, or a server that said no form is needed here.
    return choice() != ConsentChoice::Unknown || (updated_ && !serverSaysFormRequired_);
}

// False before any update if a choice is stored, and true on a fresh install, because
// serverSaysFormRequired_ starts out true.
bool ConsentClient::formRequired() const { return choice() == ConsentChoice::Unknown && serverSaysFormRequired_; }

void ConsentClient::ResetConsentInformation() {
    PlayerPrefs::DeleteKey(kChoiceKey);
    updated_ = false;
    serverSaysFormRequired_ = true;
    privacyOptions_ = PrivacyOptionsRequirementStatus::Unknown;
}

// "formRequired" must be a real boolean or the reply is refused, while a missing or non-boolean
// "privacyOptionsRequired" becomes true: {"formRequired": false} parses as form false, options
// true.
bool ConsentClient::ParseReply(const std::string& body, bool& formRequired, bool& privacyOptionsRequired, std::string& error) {
    nlohmann::json doc;
    if (!ParseJson(body, "consent reply", doc, error, nullptr, JsonLimits{64 * 1024, 8})) return false;
    auto form = doc.is_object() ? doc.find("formRequired") : doc.end();
    if (!doc.is_object() || form == doc.end() || !form->is_boolean()) {
        error = "the consent reply has no \"formRequired\" true/false";
        return false;
    }
    formRequired = form->get<bool>();
    auto options = doc.find("privacyOptionsRequired");
    privacyOptionsRequired = options == doc.end() || !options->is_boolean() || options->get<bool>();
    return true;
}

void ConsentClient::RequestConsentInfoUpdate(bool underAgeOfConsent, std::function<void(std::string)> done) {
    // Must be set before SetChoice and personalizedAllowed are used, as both read it. A
    // personalised choice stored earlier is then downgraded before the request body is built, so
    // the server is told "non_personalized".
    underAge_ = underAgeOfConsent;
    if (underAge_ && choice() == ConsentChoice::Personalized) SetChoice(ConsentChoice::NonPersonalized);
    // The callbacks hold a raw this and may run after the client is destroyed. The weak pointer
    // expires with alive_, and they then return without touching members or calling done.
    std::weak_ptr<int> alive = alive_;
    // Privacy by default until the server says otherwise.
    auto fail = [this, alive, done](std::string error) {
        if (alive.expired()) return;
        // A failed check counts as updated too, but with the form required, so CanRequestAds still
        // needs a stored choice.
        updated_ = true;
        serverSaysFormRequired_ = true;
        privacyOptions_ = PrivacyOptionsRequirementStatus::Required;
        done(std::move(error));
    };
    if (settings_.url.empty()) {
        // Posted rather than called directly, so that done does not run inside
        // RequestConsentInfoUpdate.
        net::Network::For(*world_).Post([fail] { fail("no consent server is configured (offline): the form is shown"); });
        return;
    }
    net::HttpRequest http;
    http.method = "POST";
    http.url = settings_.url;
    http.headers.push_back({"Content-Type", "application/json"});
    if (!settings_.key.empty()) http.headers.push_back({"api-key", settings_.key});
    nlohmann::ordered_json body;
    body["underAgeOfConsent"] = underAgeOfConsent;
    body["consentStatus"] = ChoiceName(choice());
    http.body = body.dump();
    http.connectTimeout = settings_.connectTimeout;
    http.timeout = settings_.timeout;
    http.maxBodyBytes = 64 * 1024;
    const std::string host = net::HostOf(settings_.url);
    net::Network::For(*world_).Send(std::move(http), [this, alive, fail, host, done](const net::HttpResponse& r) {
        if (alive.expired()) return;
        if (!r.Ok()) {
            fail("consent server " + host + ": " + r.Describe());
            return;
        }
        bool form = true, options = true;
        std::string error;
        if (!ParseReply(r.body, form, options, error)) {
            fail("consent server " + host + ": " + error);
            return;
        }
        updated_ = true;
        serverSaysFormRequired_ = form;
        privacyOptions_ = options ? PrivacyOptionsRequirementStatus::Required : PrivacyOptionsRequirementStatus::NotRequired;
        done({});
    });
}

}  // namespace engine::sdk
