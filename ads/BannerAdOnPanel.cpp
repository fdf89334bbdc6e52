/*
 * Ties a banner to the enabled state of its component, large or normal as the field says.
 */
#include "ads/BannerAdOnPanel.h"

#include "ads/AdsManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"

namespace GamePackages::Ads {

void BannerAdOnPanel::OnEnable() {
    AdsManager* m = AdsManager::Instance();
    if (!m) return;
    if (largeBanner) m->GetLargeBannerAd();
    else m->GetBannerAd();
}

// The manager is looked up afresh, not kept from OnEnable, because it may have gone since then.
void BannerAdOnPanel::OnDisable() {
    if (AdsManager* m = AdsManager::Instance()) m->CloseBannerAd();
}

void BannerAdOnPanel::Describe(engine::Fields<BannerAdOnPanel>& f) { f("largeBanner", &BannerAdOnPanel::largeBanner); }

ZEN_COMPONENT(BannerAdOnPanel);

}  // namespace GamePackages::Ads
