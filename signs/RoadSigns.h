#pragma once
// RoadSigns: puts up the road signs of the city and of every level layout once, on the scene's
// first frame (the city is built by then): the city's own signs under this object, each level's
// under its layout object, so they show with their level and no other. Where they go is
// RoadSignPlan's; each sign is a RoadSign (its plate painted only when first drawn, so a headless
// run pays for the objects and meshes only).
//
//   {"id": "roadSigns", "name": "RoadSigns", "components": [{"type": "RoadSigns"}]}
//
// The city is the scene's RoadNetwork unless `city` names one; without a built city nothing is
// put up (logged). Signs that find no clear spot are left out with a warning.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "signs/RoadSignPlan.h"

namespace city {
class RoadNetwork;
}

namespace Signs {

class RoadSigns : public engine::Component {
public:
    engine::Ref<city::RoadNetwork> city;
    int texturePixels = 256;  ///< plate texture width, 32..1024

    void Start() override;
    // The signs put up (city first, then level by level), as planned.
    const std::vector<SignSite>& sites() const { return sites_; }

    static void Describe(engine::Fields<RoadSigns>& f);

private:
    void PutUp(const SignSite& site, engine::GameObject& parent);

    std::vector<SignSite> sites_;
};

}  // namespace Signs
