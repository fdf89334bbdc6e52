#pragma once
// NetworkHost: the hidden object that owns a World's Network, so that it lives exactly as long
// as the World (objects kept across scene loads are torn down with the World).
#include <memory>

#include "engine/core/Component.h"

namespace engine::net {

class Network;

class NetworkHost final : public Component {
public:
    explicit NetworkHost(std::unique_ptr<Network> network);
    ~NetworkHost() override;
    Network& network() const { return *network_; }
    void OnDestroy() override;

private:
    std::unique_ptr<Network> network_;
};

}  // namespace engine::net
