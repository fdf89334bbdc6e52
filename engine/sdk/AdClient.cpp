/*
 * Maps ad formats to the protocol's names, which HouseAdClient also matches its file against, and
 * counts everything except a banner as full-screen; an out-of-range value reads as "interstitial".
 */
#include "engine/sdk/AdClient.h"

namespace engine::sdk {

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::InterstitialVideo: return "interstitial_video";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Banner: return "banner";
        case AdFormat::AppOpen: return "app_open";
    }
    return "interstitial";
}

bool FullScreen(AdFormat format) { return format != AdFormat::Banner; }

}  // namespace engine::sdk
