#pragma once
// RemoteConfigController: a generic reader of remote values with a scene-authored list of
// entries, typed parsing, and a cache for entries that only take a new value at the next start.
//
// When created it fetches (it does not wait for FirebaseInit's dependency check; place it where
// it is created only after consent). On its first frame every entry whose cache key
// ("REMOTE_CACHE" + key) holds a non-empty text takes that text. After a successful fetch and
// activation every key the remote configuration knows is parsed (boolean, else 64-bit integer,
// else text), logged and kept in fetchedValues; an entry with that key takes the value's text at
// once, or, when lazyLoad is set, has it cached for the next start instead.
//
// Values are logged with secret members hidden (see RedactSecrets): "notification_key" carries
// the notification server's key.
//
// The entry "notification_key" takes the service settings' notification-server defaults when its
// authored value is empty.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "shell/singletons/Singleton.h"
#include "engine/core/ReflectionFwd.h"
#include "services/RemoteData.h"

class RemoteConfigController : public Singleton<RemoteConfigController> {
public:
    RemoteConfigController();
    ~RemoteConfigController() override;

    static constexpr const char* kCachePrefix = "REMOTE_CACHE";
    static constexpr const char* kNotificationKey = "notification_key";

    std::vector<RemoteData> remoteData;
    std::map<std::string, RemoteValue> fetchedValues;
    std::map<std::string, std::string> defaults;  // in-app defaults pushed by SetDefaults

    void FetchRemoteConfig();
    // The value of the first entry with this key; nothing when no entry has it.
    std::optional<std::string> FetchValue(const std::string& key) const;
    // Adds an in-app default (its text form) and pushes every default to the remote configuration.
    void SetDefaults(const std::string& key, const RemoteValue& value);

    // How many times fetched values were applied (tests).
    int appliedCount() const { return applied_; }

    void Start() override;

    static void Describe(engine::Fields<RemoteConfigController>& f);

protected:
    void OnCreated() override;

private:
    void Apply();

    int applied_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
