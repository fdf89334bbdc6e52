/*
 * Plans the scene's road signs once at start and creates an object for each. The level groups are
 * sorted and their roads read before any planning, because the city's signs must keep clear of all
 * those roads. Each level is then planned around the finished city signs, and PutUp turns every
 * site into a child object with a RoadSign component.
 */
#include "signs/RoadSigns.h"

#include <algorithm>

#include "city/RoadNetwork.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "progression/LevelGroupController.h"
#include "signs/LevelRoad.h"
#include "signs/RoadSign.h"

namespace Signs {

namespace {
// The pavement slabs' top, where a sign on a pavement stands.
constexpr float kPavementTop = city::CityPlan::kPavementHeight;
}  // namespace

void RoadSigns::Start() {
    engine::World& world = gameObject().world();
    if (!city) city = world.FindObjectOfType<city::RoadNetwork>(true);
    const city::CityLayout* layout = city ? city->layout() : nullptr;
    if (!layout) {
        engine::Log::Error("RoadSigns on '{}': the scene has no built city (a RoadNetwork with a valid plan); no "
                           "road signs are put up",
                           name());
        return;
    }
    // Level by level in their order, so the same content always gives the same signs.
    std::vector<Script::LicenseLevel::LevelGroupController*> groups =
        world.FindObjectsOfType<Script::LicenseLevel::LevelGroupController>(true);
    // The stable sort keeps groups with the same level index in the order they were found.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto* a, const auto* b) { return a->MyLevelIndex() < b->MyLevelIndex(); });
    // Filled in the order of `groups`: the loop below pairs roads[i] with groups[i], so neither
    // may be reordered after this.
    std::vector<LevelRoad> roads;
    for (const auto* g : groups) roads.push_back(LevelRoad::Read(g->gameObject(), world, g->MyLevelIndex()));

    const RoadSignPlan plan(*layout);
    std::vector<std::string> warnings;
    const std::vector<SignSite> citySigns = plan.CitySigns(roads, &warnings);
    sites_ = citySigns;
    for (const SignSite& s : citySigns) PutUp(s, gameObject());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Only the city's sites are passed as standing, so signs of two different levels may claim
        // the same spot.
        for (const SignSite& s : plan.LevelSigns(roads[i], citySigns, &warnings)) {
            sites_.push_back(s);
            PutUp(s, groups[i]->gameObject());
        }
    }
    // Planning carries on past signs it can't place; their warnings are logged together at the
    // end.
    for (const std::string& w : warnings) engine::Log::Warning("RoadSigns on '{}': {}", name(), w);
}

void RoadSigns::PutUp(const SignSite& site, engine::GameObject& parent) {
    engine::GameObject* g = gameObject().world().CreateObject("RoadSign", parent.scene());
    g->transform().SetParent(&parent.transform(), false);
    // The site's second coordinate is the world's z; the height depends only on whether the post
    // stands on a pavement slab.
    g->transform().SetPosition({site.position.x, site.onPavement ? kPavementTop : 0.0f, site.position.y});
    g->transform().SetEulerAngles({0.0f, site.yaw, 0.0f});
    auto* sign = g->AddComponent<RoadSign>();
    sign->sign = site.sign;
    sign->number = site.number;
    sign->arrow = site.arrow;
    sign->plateSize = site.plateSize;
    sign->plateHeight = site.plateHeight;
    sign->texturePixels = texturePixels;
}

void RoadSigns::Describe(engine::Fields<RoadSigns>& f) {
    f("city", &RoadSigns::city);
    f("texturePixels", &RoadSigns::texturePixels);
}

ZEN_COMPONENT(RoadSigns);

}  // namespace Signs
