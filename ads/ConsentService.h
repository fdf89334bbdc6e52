#pragma once
// ConsentService: the World's consent client (engine/sdk), made from the ad settings on first
// use and shared by the splash's consent flow and the settings' privacy options, on a hidden
// object that lives as long as the World.

namespace engine {
class World;
namespace sdk {
class ConsentClient;
}
}  // namespace engine

namespace GamePackages::Ads {

class ConsentService {
public:
    ConsentService() = delete;
    static engine::sdk::ConsentClient& For(engine::World& world);
};

}  // namespace GamePackages::Ads
