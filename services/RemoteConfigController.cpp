/*
 * Carries remote values into the authored entry list. Creation starts a fetch, a successful fetch
 * triggers activation, and Apply() then hands each known key's value to the matching entries or to
 * their cache. Start() reads that cache, which is how a lazy value from an earlier run takes
 * effect.
 */
#include "services/RemoteConfigController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "services/FirebaseInit.h"
#include "services/OnlineServices.h"
#include "services/RedactSecrets.h"
#include "services/RemoteConfigClient.h"
#include "shell/debug/PrintLog.h"
#include "shell/save/SaveKeys.h"

RemoteConfigController::RemoteConfigController() = default;
RemoteConfigController::~RemoteConfigController() { *alive_ = false; }

void RemoteConfigController::OnCreated() {
    const services::ServiceSettings& settings = services::OnlineServices::For(gameObject().world()).settings();
    // Fills only an empty authored value; cached or fetched text can still replace it later.
    for (RemoteData& entry : remoteData)
        if (entry.key == kNotificationKey && entry.value.empty()) entry.value = settings.NotificationDataJson();
    FetchRemoteConfig();
}

void RemoteConfigController::Start() {
    for (RemoteData& entry : remoteData) {
        const std::string cached = FirebaseInit::ReadString(SaveKeys::RemoteCache(entry.key));
        if (!cached.empty()) entry.value = cached;
    }
}

void RemoteConfigController::FetchRemoteConfig() {
    services::RemoteConfigClient& client = services::OnlineServices::For(gameObject().world()).remoteConfig();
    std::weak_ptr<bool> alive = alive_;
    // Both callbacks test the alive flag, as the client belongs to the World's services and can
    // outlive this component. A failed fetch leaves the entries untouched.
    client.FetchAsync([this, alive, &client](services::TaskStatus status) {
        if (auto a = alive.lock(); !a || !*a) return;
        if (status == services::TaskStatus::Canceled) {
            PrintLog::Log("Remote config fetch was canceled.");
            return;
        }
        if (status == services::TaskStatus::Faulted) {
            PrintLog::Log("Remote config fetch encountered an error.");
            return;
        }
        client.ActivateAsync([this, alive](bool) {
            if (auto a = alive.lock(); a && *a) Apply();
        });
    });
}

void RemoteConfigController::Apply() {
    services::RemoteConfigClient& client = services::OnlineServices::For(gameObject().world()).remoteConfig();
    // Keys() includes in-app defaults, so an entry can receive a default when no remote value is
    // active.
    for (const std::string& key : client.Keys()) {
        const RemoteValue parsed = RemoteValue::Parse(client.GetValue(key));
        // Entries get the normalised text, not the raw one: "TRUE" becomes "True" and "007"
        // becomes "7".
        const std::string text = parsed.Text();
        PrintLog::Log("Remote Config Key: " + key + ", " + parsed.KindName() + " Value: " + services::RedactSecrets(text));
        fetchedValues[key] = parsed;
        // No early exit: entries sharing a key are all updated, while FetchValue() reads just the
        // first.
        for (RemoteData& entry : remoteData) {
            if (entry.key != key) continue;
            if (entry.lazyLoad) FirebaseInit::WriteString(SaveKeys::RemoteCache(key), text);
            else entry.value = text;
        }
    }
    ++applied_;
}

std::optional<std::string> RemoteConfigController::FetchValue(const std::string& key) const {
    for (const RemoteData& entry : remoteData)
        if (entry.key == key) return entry.value;
    return std::nullopt;
}

void RemoteConfigController::SetDefaults(const std::string& key, const RemoteValue& value) {
    defaults[key] = value.Text();
    // Sends the whole map each time; the client merges by key, so repeats only overwrite
    // themselves.
    services::OrderedDefaults all(defaults.begin(), defaults.end());
    services::OnlineServices::For(gameObject().world()).remoteConfig().SetDefaultsAsync(std::move(all), nullptr);
}

void RemoteConfigController::Describe(engine::Fields<RemoteConfigController>& f) {
    Singleton::Describe(f);
    f("remoteData", &RemoteConfigController::remoteData);
}

ZEN_COMPONENT(RemoteConfigController);
