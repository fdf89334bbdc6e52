/*
 * Shuts the owned Network down from both OnDestroy and the destructor; whichever comes second
 * changes nothing.
 */
#include "engine/net/NetworkHost.h"

#include "engine/net/Network.h"

namespace engine::net {

NetworkHost::NetworkHost(std::unique_ptr<Network> network) : network_(std::move(network)) {}

NetworkHost::~NetworkHost() {
    if (network_) network_->Shutdown();
}

void NetworkHost::OnDestroy() {
    if (network_) network_->Shutdown();
}

}  // namespace engine::net
