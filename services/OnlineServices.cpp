/*
 * Holds one set of service clients for each World, found through a registry that maps the World to
 * its component. For creates the component with default settings when none is installed, and the
 * clients themselves are built at first use from the settings held then. Settings therefore have
 * to be installed before the first client is asked for. Update drives the analytics client, and
 * OnDestroy ends the clients and the registration.
 */
#include "services/OnlineServices.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/Network.h"
#include "services/AnalyticsClient.h"
#include "services/MessagingClient.h"
#include "services/RemoteConfigClient.h"

namespace services {

namespace {
struct Entry {
    // Neither pointer owns its object; the entry has to be erased before the component goes.
    const engine::World* world;
    OnlineServices* services;
};
std::vector<Entry>& Registry() {
    static std::vector<Entry> r;
    return r;
}
}  // namespace

OnlineServices::OnlineServices(ServiceSettings settings) : settings_(std::move(settings)) {}

OnlineServices::~OnlineServices() {
    // Covers a component destroyed without OnDestroy; after OnDestroy there is no entry left to
    // find.
    std::erase_if(Registry(), [this](const Entry& e) { return e.services == this; });
}

// References handed out earlier by remoteConfig(), messaging() and analytics() are invalid after
// this.
void OnlineServices::OnDestroy() {
    // The clients go while the World (and its Network) are still there.
    analytics_.reset();
    messaging_.reset();
    remoteConfig_.reset();
    std::erase_if(Registry(), [this](const Entry& e) { return e.services == this; });
}

OnlineServices* OnlineServices::Find(const engine::World& world) {
    for (const Entry& e : Registry())
        if (e.world == &world) return e.services;
    return nullptr;
}

OnlineServices& OnlineServices::For(engine::World& world) {
    if (OnlineServices* s = Find(world)) return *s;
    return Install(world, ServiceSettings{});
}

OnlineServices& OnlineServices::Install(engine::World& world, ServiceSettings settings) {
    if (OnlineServices* s = Find(world)) {
        // Clients receive their settings when they are built, so a later change would leave
        // running ones on the old values. A component that For created early can still be given
        // real settings while it has no client.
        if (s->AnyClient()) {
            engine::Log::Error("Online services: settings cannot change once the services run; keeping the old ones");
            return *s;
        }
        s->settings_ = std::move(settings);
        return *s;
    }
    // The host lives in the scene that is kept across scene loads, so the clients and their state
    // survive a change of scene.
    engine::GameObject* host = world.CreateObject("[OnlineServices]", &world.dontDestroyOnLoadScene());
    OnlineServices* s = host->AddComponent<OnlineServices>(std::move(settings));
    Registry().push_back({&world, s});
    return *s;
}

OnlineServices& OnlineServices::InstallForGame(engine::World& world, const std::string& file) {
    std::string message;
    ServiceSettings settings = ServiceSettings::Load(file, message);
    // A load message takes precedence over the other two lines, but the settings that Load
    // returned are installed all the same.
    if (!message.empty()) engine::Log::Warning("Online services: {}", message);
    else if (!settings.Online()) engine::Log::Info("Online services: offline (no service settings)");
    else engine::Log::Info("Online services: settings from {}", settings.source);
    return Install(world, std::move(settings));
}

RemoteConfigClient& OnlineServices::remoteConfig() {
    if (!remoteConfig_)
        remoteConfig_ = std::make_unique<RemoteConfigClient>(gameObject().world(), settings_.remoteConfig,
                                                             settings_.minimumFetchIntervalSeconds);
    return *remoteConfig_;
}

MessagingClient& OnlineServices::messaging() {
    if (!messaging_) messaging_ = std::make_unique<MessagingClient>(gameObject().world(), settings_.messaging);
    return *messaging_;
}

AnalyticsClient& OnlineServices::analytics() {
    if (!analytics_) analytics_ = std::make_unique<AnalyticsClient>(gameObject().world(), settings_);
    return *analytics_;
}

void OnlineServices::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    if (!done) return;
    // If the component is destroyed before the posted call runs, done is not called at all. The
    // status is read when the call runs, not when the check was requested.
    engine::Ref<OnlineServices> self(this);
    engine::net::Network::For(gameObject().world()).Post([self, done = std::move(done)] {
        if (OnlineServices* s = self.Get()) done(s->dependencyStatus);
    });
}

void OnlineServices::Update() {
    // Tests the pointer and does not call analytics(), which would create the client on the first
    // frame and lock the settings.
    if (analytics_) analytics_->Tick(engine::Time::unscaledDeltaTime());
}

}  // namespace services
