#pragma once
// BannerAdOnPanel: shows the banner while its panel is up (the pause panel), through the ad
// manager's banner calls; a game without the ad layer shows nothing.
#include "engine/core/Component.h"
#include "engine/core/ReflectionFwd.h"

namespace GamePackages::Ads {

class BannerAdOnPanel : public engine::Component {
public:
    bool largeBanner = false;
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(engine::Fields<BannerAdOnPanel>& f);
};

}  // namespace GamePackages::Ads
