#pragma once
// OnlineServices: a World's online service clients and their settings, on a hidden object that
// lives as long as the World.
//
// main() installs the settings it loaded (Install) before the first scene; a World nobody
// installed settings into is offline. The clients are made on first use. With no endpoint set
// no client ever opens a socket: the HTTP client itself is only made by the first real request.
//
// The dependency check stands in for the platform SDK's start-up check: it reports Available
// (our clients are always there); tests may set another status to see the unusable path.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "services/ServiceSettings.h"

namespace engine {
class World;
}

namespace services {

class RemoteConfigClient;
class MessagingClient;
class AnalyticsClient;

enum class DependencyStatus { Available, UnavailableOther };

class OnlineServices final : public engine::Component {
public:
    explicit OnlineServices(ServiceSettings settings);
    ~OnlineServices() override;

    // The services of `world`, made offline when nothing was installed.
    static OnlineServices& For(engine::World& world);
    static OnlineServices* Find(const engine::World& world);
    // Sets the settings of `world`'s services; only before any client was made (later calls are
    // refused with an error line, since clients keep the settings they started with).
    static OnlineServices& Install(engine::World& world, ServiceSettings settings);
    // The game's start: loads the settings (`file`, else the default file; see ServiceSettings),
    // logs one line when they are not usable or name nothing (offline), and installs them.
    static OnlineServices& InstallForGame(engine::World& world, const std::string& file);

    const ServiceSettings& settings() const { return settings_; }
    RemoteConfigClient& remoteConfig();
    MessagingClient& messaging();
    AnalyticsClient& analytics();

    // Completes on the main thread in a later frame.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    DependencyStatus dependencyStatus = DependencyStatus::Available;

    void Update() override;
    void OnDestroy() override;

private:
    bool AnyClient() const { return remoteConfig_ || messaging_ || analytics_; }

    ServiceSettings settings_;
    std::unique_ptr<RemoteConfigClient> remoteConfig_;
    std::unique_ptr<MessagingClient> messaging_;
    std::unique_ptr<AnalyticsClient> analytics_;
};

}  // namespace services
