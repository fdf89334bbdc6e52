/*
 * Publishes the network type field to the engine's reflection under a fixed name.
 */
#include "ads/AdNetworkInterface.h"

#include "engine/core/Reflection.h"

namespace GamePackages::Ads {

void AdNetworkInterface::Describe(engine::Fields<AdNetworkInterface>& f) {
    f("adNetworkTypeEnum", &AdNetworkInterface::adNetworkTypeEnum);
}

}  // namespace GamePackages::Ads
