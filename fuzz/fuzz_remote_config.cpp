// Remote configuration: a fetch reply's body, the same text as the stored configuration a new
// start reads back, and every value it carries through the readers of remote values ("app_adrule"
// and the others are text to their owners; the typed reading, the log form with secrets hidden,
// the notification-server data and the colour of the services test screen are ours).
#include <string>

#include "engine/core/World.h"
#include "engine/net/Network.h"
#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"
#include "services/FirebaseDemo.h"
#include "services/NotificationData.h"
#include "services/RedactSecrets.h"
#include "services/RemoteConfigClient.h"
#include "services/RemoteData.h"
#include "services/ServiceKeys.h"

namespace {
void ReadValue(std::string_view value) {
    const RemoteValue parsed = RemoteValue::Parse(value);
    (void)parsed.KindName();
    (void)services::RedactSecrets(parsed.Text());
    std::string error;
    (void)NotificationData::Parse(value, error);
    (void)FirebaseDemo::ParseHtmlColor(value);
}

int Run(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    static engine::World* world = new engine::World();  // one for the process: clients only hold it
    const std::string_view text = fuzz::Text(data, size);
    if (text.size() > services::RemoteConfigClient::kMaxBodyBytes) return 0;  // refused unread by the client

    bool keep = false;
    services::Entries entries;
    std::string why;
    if (services::RemoteConfigClient::ReadPayload(text, keep, entries, why))
        for (const auto& [key, value] : entries) ReadValue(value);
    ReadValue(text);

    // A later start reads what was stored (by this build or a damaged store).
    engine::PlayerPrefs::SetString(services::ServiceKeys::RemoteFetched, text);
    engine::PlayerPrefs::SetString(services::ServiceKeys::RemoteActive, text);
    engine::PlayerPrefs::SetString(services::ServiceKeys::RemoteEtag, text);
    engine::PlayerPrefs::SetString(services::ServiceKeys::RemoteFetchTime, text);
    {
        services::RemoteConfigClient client(*world, services::ServiceEndpoint{}, 0);
        for (const std::string& key : client.Keys()) ReadValue(client.GetValue(key));
        client.ActivateAsync(nullptr);
        engine::net::Network::For(*world).PollInput();
    }
    engine::PlayerPrefs::DeleteAll();
    return 0;
}
}  // namespace

ZEN_FUZZ_TARGET(remote_config, Run);
