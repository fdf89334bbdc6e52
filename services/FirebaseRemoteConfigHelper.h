#pragma once
// FirebaseRemoteConfigHelper: the set-defaults, fetch, activate and announce sequence that
// FirebaseInit runs once per start over the remote-configuration client.
//
// Initialize(defaults) pushes the defaults and fetches at once (without waiting for the defaults
// to land). A successful fetch is activated, and then every non-empty value of the default keys is
// cached in the preference store under its own key and announced on OnRemoteDataFetched, in the
// defaults' order. Empty values are neither cached nor announced. A failed fetch announces
// nothing and is not retried before the next start.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "services/RemoteConfigClient.h"

class FirebaseRemoteConfigHelper {
public:
    explicit FirebaseRemoteConfigHelper(services::RemoteConfigClient& client);
    ~FirebaseRemoteConfigHelper();
    FirebaseRemoteConfigHelper(const FirebaseRemoteConfigHelper&) = delete;
    FirebaseRemoteConfigHelper& operator=(const FirebaseRemoteConfigHelper&) = delete;

    engine::Event<const std::string&, const std::string&> OnRemoteDataFetched;

    // A missing list counts as empty. Runs once; later calls return at once.
    void Initialize(const services::OrderedDefaults* defaults);
    void FetchDataAsync();
    // The current value of a key; nothing for an empty key.
    std::optional<std::string> GetValue(const std::string& key) const;
    void RemoveAllListeners() { OnRemoteDataFetched.Clear(); }

    bool initialised() const { return initialised_; }
    const std::vector<std::string>& keys() const { return keys_; }

private:
    void OnFetched(services::TaskStatus status);
    void SaveAndAnnounce();

    services::RemoteConfigClient& client_;
    bool initialised_ = false;
    bool initializeCalled_ = false;
    std::vector<std::string> keys_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
