/*
 * Passes the result screens' ad requests to the scene's IResultScreenAds object, looked up afresh
 * on each call. Without one, requests do nothing and no rewarded ad is reported as available.
 */
#include "progression/ResultScreenAds.h"

#include "engine/core/World.h"

namespace Script::LicenseLevel {

IResultScreenAds* ResultScreenAds::Find() {
    return engine::FindObjectOfType<IResultScreenAds>(true);
}

bool ResultScreenAds::IsRewardedAdAvailable() {
    const IResultScreenAds* ads = Find();
    return ads && ads->IsRewardedAdAvailable();
}

void ResultScreenAds::ShowContinueRewardedAd() {
    if (IResultScreenAds* ads = Find()) ads->ShowContinueRewardedAd();
}

void ResultScreenAds::ShowInterstitial(std::function<void()> done) {
    if (IResultScreenAds* ads = Find()) {
        ads->ShowInterstitial(std::move(done));
        // done was moved away, and the ads object now holds the duty to call it.
        return;
    }
    // Runs the callback at once so the caller's flow continues; calling an empty std::function
    // would throw.
    if (done) done();  // failed to load
}

void ResultScreenAds::SkipNextInterstitial() {
    if (IResultScreenAds* ads = Find()) ads->SkipNextInterstitial();
}

void ResultScreenAds::UseImageInterstitials(bool image) {
    if (IResultScreenAds* ads = Find()) ads->UseImageInterstitials(image);
}

void ResultScreenAds::CountLevelSuccess() {
    if (IResultScreenAds* ads = Find()) ads->CountLevelSuccess();
}

}  // namespace Script::LicenseLevel
