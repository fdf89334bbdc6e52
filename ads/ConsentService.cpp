/*
 * Finds the World's consent client or builds it on the first request. A component on an object in
 * the don't-destroy-on-load scene owns the client, so callers share one client and its state
 * across scene changes.
 */
#include "ads/ConsentService.h"

#include <memory>

#include "ads/AdSettings.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sdk/ConsentClient.h"

namespace GamePackages::Ads {

namespace {
struct ConsentHost final : engine::Component {
    std::unique_ptr<engine::sdk::ConsentClient> client;
};
}  // namespace

engine::sdk::ConsentClient& ConsentService::For(engine::World& world) {
    ConsentHost* host = world.FindObjectOfType<ConsentHost>(true);
    if (!host) {
        engine::GameObject* object = world.CreateObject("[Consent]", &world.dontDestroyOnLoadScene());
        host = object->AddComponent<ConsentHost>();
        // The address and key are copied once, so later changes to the ad settings don't reach a
        // client already made.
        const AdSettings& s = AdSettings::For(world);
        engine::sdk::ConsentServerSettings settings;
        settings.url = s.consentUrl;
        settings.key = s.consentKey;
        host->client = std::make_unique<engine::sdk::ConsentClient>(world, settings);
    }
    return *host->client;
}

}  // namespace GamePackages::Ads
