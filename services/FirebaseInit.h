#pragma once
// FirebaseInit: starts the online services once the player has passed the consent step, and is
// the gateway for analytics events and error reports.
//
// Initialize() (called once, after consent): the dependency check; when it reports available the
// services are usable, analytics collection is switched on, remote configuration starts (defaults
// for five keys from their cached values, fetch, activate, cache and announce every non-empty
// value on OnRemoteConfigFetched()), and OnFirebaseInitialized is raised. When the check reports
// anything else nothing starts, and every analytics and crash call below stays a no-op (apart
// from its local log line) until the next start.
//
// The ad controller listens on OnRemoteConfigFetched() for "app_adrule". The event is static (any
// listener may subscribe before this component exists) and is cleared when it is destroyed.

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "engine/core/Services.h"

class FirebaseRemoteConfigHelper;

namespace services {
class OnlineServices;
}

class FirebaseInit : public engine::Component {
public:
    FirebaseInit();
    ~FirebaseInit() override;

    static FirebaseInit* GetInstance();

    engine::SerializedEvent<> OnFirebaseInitialized;
    static engine::Event<const std::string&, const std::string&>& OnRemoteConfigFetched() {
        return engine::CurrentService<Registered>().OnRemoteConfigFetched;
    }

    // The payloads cached at earlier starts (read on the first frame).
    std::string appAdRule, appUpdate, notificationData, gameRateData;

    void Initialize();
    // Announces the key's current value ("" before remote configuration started); nothing for an
    // empty key.
    void RequestRemoteValue(const std::string& key);
    // The key's current value; nothing before remote configuration started.
    std::optional<std::string> GetData(const std::string& key) const;

    bool firebaseUsable() const { return firebaseUsable_; }
    FirebaseRemoteConfigHelper* helper() const { return helper_.get(); }

    // The string stored under the key, or "" when none is stored.
    static std::string ReadString(std::string_view key);
    static void WriteString(std::string_view key, std::string_view value);

    // Analytics and crash reporting (no-ops while the services are not usable).
    void LogCustomCrashEvent(const std::string& text);
    void LogCustomCrashEvent(const std::exception& exception);
    void CrashLog(const std::string& message, bool forceLog);
    void AnalyticsLog(const std::string& name);
    void AnalyticsLog(const std::string& name, const std::string& parameterName, int value);
    void AnalyticsLog(const std::string& name, const std::string& parameterName, const std::string& value);
    void LogToText(const std::string&) {}

    // Epoch seconds as local "YYYY-MM-DD HH:MM:SS" (for log lines).
    static std::string EpochText(std::int64_t epochSeconds);

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<FirebaseInit>& f);

private:
    void InitiateRemoteConfig();
    services::OnlineServices& Services();

    static engine::Ref<FirebaseInit>& instance_() { return engine::CurrentService<Registered>().instance_; }
    bool firebaseUsable_ = false;
    bool initializeCalled_ = false;
    std::unique_ptr<FirebaseRemoteConfigHelper> helper_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Registered {
        engine::Event<const std::string&, const std::string&> OnRemoteConfigFetched;
        engine::Ref<FirebaseInit> instance_;
    };
};
