/*
 * Brings the online services up in stages and gates the analytics and crash calls on the result.
 * Start loads the cached payloads, Initialize asks for the dependency check, and its callback
 * marks the services usable, starts remote configuration through the helper and raises the
 * initialized event. Fetched values come back from the helper and are passed on through the static
 * event. Start has to run before the check answers, because the cached payloads become the remote
 * defaults at that point.
 */
#include "services/FirebaseInit.h"

#include <ctime>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/AnalyticsClient.h"
#include "services/FirebaseRemoteConfigHelper.h"
#include "services/OnlineServices.h"
#include "shell/util/KelmoConstants.h"
#include "shell/debug/PrintLog.h"

using Keys = KelmoConstants::Key;

FirebaseInit::FirebaseInit() = default;
// Pending callbacks hold a weak reference to this flag and test it before they touch the object.
FirebaseInit::~FirebaseInit() { *alive_ = false; }

FirebaseInit* FirebaseInit::GetInstance() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    if (FirebaseInit* f = instance_().Get()) return f;
    // Before its first frame the instance is not registered yet: find it once.
    return world->FindObjectOfType<FirebaseInit>();
}

services::OnlineServices& FirebaseInit::Services() { return services::OnlineServices::For(gameObject().world()); }

std::string FirebaseInit::ReadString(std::string_view key) {
    return engine::PlayerPrefs::HasKey(key) ? engine::PlayerPrefs::GetString(key) : std::string();
}

void FirebaseInit::WriteString(std::string_view key, std::string_view value) { engine::PlayerPrefs::SetString(key, value); }

void FirebaseInit::Start() {
    // From here on GetInstance finds this component through the stored reference and needs no
    // search of the World.
    instance_() = this;
    appAdRule = ReadString(Keys::KEY_ADRULE_DATA_REMOTE);
    appUpdate = ReadString(Keys::KEY_APP_UPDATE_DATA_REMOTE);
    notificationData = ReadString(Keys::KEY_NOTIFICATION_DATA_REMOTE);
    gameRateData = ReadString(Keys::KEY_GAME_RATE_DATA_REMOTE);
}

void FirebaseInit::Initialize() {
    // The flag is set before the check is requested, so a second call is ignored while the answer
    // is pending. It is not reset after a failed check either.
    if (initializeCalled_) return;  // once per start
    initializeCalled_ = true;
    PrintLog::Log("** firebase initialization called");
    try {
        std::weak_ptr<bool> alive = alive_;
        Services().CheckAndFixDependenciesAsync([this, alive](services::DependencyStatus status) {
            // The check answers later, when the component may be gone. An expired pointer and a
            // false flag both mean that this must not be used.
            if (auto a = alive.lock(); !a || !*a) return;
            // The callback runs after Initialize has returned, so the outer try cannot catch what
            // is thrown here.
            try {
                PrintLog::Log("firebase CheckAndFixDependenciesAsync done");
                if (status != services::DependencyStatus::Available) return;
                PrintLog::Log("firebase dependencyStatus is avaialble");
                // Set before the steps below, so that listeners of OnFirebaseInitialized can
                // already send analytics events. The helper exists by then too, so GetData reaches
                // it.
                firebaseUsable_ = true;
                Services().analytics().SetCollectionEnabled(true);
                PrintLog::Log("firebase enabling the Analytics collection");
                InitiateRemoteConfig();
                OnFirebaseInitialized.Invoke();
            } catch (const std::exception& e) {
                PrintLog::Error(std::string("Failed to initialize firebase: ") + e.what());
            }
        });
    } catch (const std::exception& e) {
        PrintLog::Error(std::string("Failed to initialize firebase: ") + e.what());
    }
}

void FirebaseInit::InitiateRemoteConfig() {
    // The helper is created once, so its values are forwarded once per fetch. The forwarding
    // lambda captures nothing, because it raises the static event.
    if (!helper_) {
        PrintLog::Log("creating new file for remote config");
        helper_ = std::make_unique<FirebaseRemoteConfigHelper>(Services().remoteConfig());
        helper_->OnRemoteDataFetched.Add([](const std::string& key, const std::string& data) {
            OnRemoteConfigFetched().Raise(key, data);
        });
    }
    PrintLog::Log("Initiating the remote config with default data");
    // The order of this list is also the order in which fetched values are announced. A key that
    // is not listed here is neither cached nor announced after a fetch.
    const services::OrderedDefaults defaults = {
        {Keys::KEY_APP_UPDATE_DATA_REMOTE, appUpdate},
        {Keys::KEY_ADRULE_DATA_REMOTE, appAdRule},
        {Keys::KEY_NOTIFICATION_DATA_REMOTE, notificationData},
        {Keys::KEY_GAME_RATE_DATA_REMOTE, gameRateData},
        {Keys::KEY_DAILY_REWARDS_REMOTE, ""},
    };
    helper_->Initialize(&defaults);
}

void FirebaseInit::RequestRemoteValue(const std::string& key) {
    if (key.empty()) return;
    // Unlike the announcement after a fetch, this one can carry empty data, so listeners must
    // accept an empty string.
    OnRemoteConfigFetched().Raise(key, helper_ ? helper_->GetValue(key).value_or("") : std::string());
}

std::optional<std::string> FirebaseInit::GetData(const std::string& key) const {
    if (!helper_) return std::nullopt;
    return helper_->GetValue(key);
}

void FirebaseInit::LogCustomCrashEvent(const std::string& text) {
    // The text "disk full" becomes "Our-handled disk full". The warning is written before the
    // usability test, so the error reaches the local log even when no report is sent.
    const std::string message = "Our-handled " + text;
    PrintLog::Warning(message);
    if (!firebaseUsable_) return;
    // A new report built from the text: it carries the message and where it was reported, not
    // the stack of whatever was caught.
    Services().analytics().RecordNonFatal(message);
}

void FirebaseInit::LogCustomCrashEvent(const std::exception& exception) { LogCustomCrashEvent(std::string(exception.what())); }

void FirebaseInit::CrashLog(const std::string& message, bool forceLog) {
    // Both conditions must hold: with forceLog false the message is dropped even while the
    // services are usable.
    if (!forceLog || !firebaseUsable_) return;
    Services().analytics().Log("Log: " + message);
}

void FirebaseInit::AnalyticsLog(const std::string& name) {
    if (firebaseUsable_) Services().analytics().LogEvent(name);
}

void FirebaseInit::AnalyticsLog(const std::string& name, const std::string& parameterName, int value) {
    if (firebaseUsable_) Services().analytics().LogEvent(name, {{parameterName, std::int64_t{value}}});
}

void FirebaseInit::AnalyticsLog(const std::string& name, const std::string& parameterName, const std::string& value) {
    if (firebaseUsable_) Services().analytics().LogEvent(name, {{parameterName, value}});
}

std::string FirebaseInit::EpochText(std::int64_t epochSeconds) {
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    // localtime_r fills the caller's own struct, so no shared static buffer is involved. For epoch
    // 0 in a UTC time zone the result is "1970-01-01 00:00:00", whose 19 characters and terminator
    // fit in the 32 bytes.
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

void FirebaseInit::OnDestroy() {
    // The event outlives this component, and clearing it drops the listeners of other objects too;
    // they have to subscribe again for a later instance.
    OnRemoteConfigFetched().Clear();
    if (helper_) helper_->RemoveAllListeners();
    // Another instance may have registered itself in its own Start since, and its reference must
    // stay.
    if (instance_().Get() == this) instance_() = nullptr;
}

void FirebaseInit::Describe(engine::Fields<FirebaseInit>& f) {
    f("OnFirebaseInitialized", &FirebaseInit::OnFirebaseInitialized);
}

ZEN_COMPONENT(FirebaseInit);
