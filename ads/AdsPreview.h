#pragma once
// AdsPreview: a preview scene's stand-in for the ad network, for looking at the ad views: on its
// first frame it shows one house creative in the scene's AdView as an interstitial, a rewarded ad
// or a banner (`format`: "interstitial", "rewarded", "banner"), in the language given (0 English,
// 1 Hindi; -1 keeps the stored one).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"

namespace GamePackages::Ads {

class AdView;

class AdsPreview : public engine::Component {
public:
    engine::Ref<AdView> view;
    std::string format = "interstitial";
    std::string creativeId = "garage";
    int language = -1;

    void Start() override;
    static void Describe(engine::Fields<AdsPreview>& f);
};

}  // namespace GamePackages::Ads
