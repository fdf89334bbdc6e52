/*
 * Maps each network type to its lower-case name; a value outside the enumeration gives "admob".
 */
#include "ads/AdTypes.h"

namespace GamePackages::Ads {

const char* NetworkName(AdNetworkTypeEnum network) {
    switch (network) {
        case AdNetworkTypeEnum::admob: return "admob";
        case AdNetworkTypeEnum::is: return "is";
        case AdNetworkTypeEnum::applovin: return "applovin";
    }
    return "admob";
}

}  // namespace GamePackages::Ads
