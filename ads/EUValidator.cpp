/*
 * Keeps a remembered EEA answer and opens the way to the online services. Awake loads the stored
 * answer; StartActions sends a request only while none is stored, then starts the services without
 * waiting for the reply. A usable reply updates both the field and the stored value, so later
 * calls skip the request.
 */
#include "ads/EUValidator.h"

#include "ads/AdSettings.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/net/Network.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/OnlineServicesStarter.h"
#include "shell/debug/PrintLog.h"
#include "shell/save/SaveKeys.h"

namespace GamePackages::Ads {

// Plain text search, not JSON parsing: the marker ends in a quote and a colon, so a space between
// those two gives -1. For a marker followed by " false" the blank is skipped and the result is 0;
// other values, even a missing one, count as 1.
int EUValidator::ReadEea(const std::string& raw) {
    static const std::string kMarker = "is_request_in_eea_or_unknown\":";
    const std::size_t first = raw.find_first_not_of(" \t\r\n");
    const std::string body = first == std::string::npos ? std::string() : raw.substr(first);
    const std::size_t at = body.find(kMarker);
    if (at == std::string::npos) return -1;
    std::size_t v = at + kMarker.size();
    while (v < body.size() && (body[v] == ' ' || body[v] == '\t')) ++v;
    // v may equal the body's length when nothing follows the marker; compare accepts that position
    // and finds no match, giving 1.
    return body.compare(v, 5, "false") == 0 ? 0 : 1;
}

void EUValidator::Awake() {
    // The first instance keeps the registration; a later one leaves it as it is.
    if (auto& r = gameObject().world().services().Get<Registered>(); !r.instance) r.instance = this;
    IsInEu = engine::PlayerPrefs::GetInt(SaveKeys::EuKey, 1) == 1;
}

void EUValidator::OnDestroy() {
    // Only the registered instance clears the entry, so destroying a duplicate leaves the pointer
    // intact.
    if (auto& r = gameObject().world().services().Get<Registered>(); r.instance == this) r.instance = nullptr;
}

void EUValidator::SetEuData() {
    const std::string url = AdSettings::For(gameObject().world()).eeaUrl;
    if (url.empty()) return;
    engine::net::HttpRequest request;
    request.url = url;
    request.timeout = std::chrono::milliseconds(8000);
    request.maxBodyBytes = 256 * 1024;
    // The reply may come after this component is gone, so the handler holds a Ref and checks it
    // first.
    engine::Ref<EUValidator> self(this);
    engine::net::Network::For(gameObject().world()).Send(std::move(request), [self](const engine::net::HttpResponse& r) {
        EUValidator* v = self.Get();
        if (!v) return;
        if (!r.Ok()) {
            PrintLog::Error("EEA check failed: " + r.Describe());
            return;
        }
        const int eea = ReadEea(r.body);
        // Like the failed request above, this returns before anything is stored, so the key stays
        // absent and the next StartActions asks again.
        if (eea < 0) {
            PrintLog::Warning("EEA check: the answer has no is_request_in_eea_or_unknown");
            return;
        }
        v->IsInEu = eea == 1;
        engine::PlayerPrefs::SetInt(SaveKeys::EuKey, eea);
    });
}

void EUValidator::StartActions() {
    // The check waits for consent like every other request.
    if (!engine::PlayerPrefs::HasKey(SaveKeys::EuKey)) SetEuData();
    if (OnlineServicesStarter* starter = engine::FindObjectOfType<OnlineServicesStarter>(true)) starter->StartActions();
    else PrintLog::Warning("EUValidator: no OnlineServicesStarter; the online services and the ads stay off");
}

void EUValidator::Describe(engine::Fields<EUValidator>&) {}

ZEN_COMPONENT(EUValidator);

}  // namespace GamePackages::Ads
