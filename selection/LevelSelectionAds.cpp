#include "selection/LevelSelectionAds.h"

#include <memory>

#include "engine/core/World.h"

namespace Script::LicenseLevel {

ILevelSelectionAds* LevelSelectionAds::Find() { return engine::FindObjectOfType<ILevelSelectionAds>(true); }

void LevelSelectionAds::BackToLevelsAd(std::function<void()> done) {
    ILevelSelectionAds* ads = Find();
    if (!ads) {
        if (done) done();  // no ad controller: as an interstitial that failed to load
        return;
    }
    // Closed and failed-to-load may both arrive for one request: only the first one continues.
    auto once = std::make_shared<std::function<void()>>(std::move(done));
    ads->BackToLevelsAd([once] {
        if (!*once) return;
        auto call = std::move(*once);
        *once = nullptr;
        call();
    });
}

}  // namespace Script::LicenseLevel
