/*
 * Turns a level's scene objects into plain ground data: points, boxes and circles in world x and
 * z. Read() settles the driving line first, then makes one pass over the layout for each kind of
 * object, using the helpers to flatten positions and trigger boxes. Positions, sizes and names are
 * copied out, so the result stays usable after the scene objects are gone. Zones without a box
 * collider are left out.
 */
#include "signs/LevelRoad.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "progression/VehicleSpawnPoint.h"
#include "rules/ParkingPoints.h"
#include "rules/RulesEnterChecker.h"
#include "rules/RulesManager.h"
#include "rules/SpeedRule.h"
#include "rules/TrafficLightVisualController.h"
#include "rules/TrafficRuleWayPointCaller.h"
#include "rules/TrafficRulesWayPointManager.h"
#include "signs/RoadSign.h"
#include "vehicle/DemoRoute.h"

namespace Signs {

namespace {

using namespace Script::TrafficRuleSystem;

// World z becomes the y of the 2D point, so code using these points must read y as depth, not
// height.
glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

// The ground extent of a box of `size` centred at `centre` in `t`'s space, as a world-axis box.
LevelRoad::Box GroundBox(const engine::Transform& t, const glm::vec3& centre, const glm::vec3& size) {
    // Start inverted so that the first corner replaces both bounds.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < 4; ++i) {
        // The two low bits of i pick the signs of x and z, giving the four corners at the box's
        // centre height. A 4 by 2 box turned 90 degrees about the vertical yields half extents (1,
        // 2); turned 45 degrees it yields about (2.12, 2.12), larger than the box itself.
        const glm::vec3 corner = centre + glm::vec3((i & 1) ? size.x : -size.x, 0.0f, (i & 2) ? size.z : -size.z) * 0.5f;
        const glm::vec2 p = Flat(t.TransformPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    LevelRoad::Box b;
    b.centre = (lo + hi) * 0.5f;
    b.half = (hi - lo) * 0.5f;
    b.name = t.gameObject().name();
    return b;
}

// The trigger box of a zone object (its first box collider).
bool ZoneBox(const engine::GameObject& g, LevelRoad::Box& out) {
    const auto* box = g.GetComponent<engine::BoxCollider>();
    if (!box) return false;
    out = GroundBox(g.transform(), box->center(), box->size());
    return true;
}

}  // namespace

LevelRoad LevelRoad::Read(const engine::GameObject& layout, const engine::World& world, int levelIndex) {
    LevelRoad road;
    road.name = layout.name();

    if (const auto* route = layout.GetComponent<DemoRoute>()) {
        for (std::size_t i = 0; i < route->points.size(); ++i) road.route.push_back(Flat(route->WorldPosition(i)));
    }
    // One point gives no direction, so a route that short is replaced too. If no spawn point has
    // the level's id, the route stays as short as it was, and callers must cope with fewer than
    // two points.
    if (road.route.size() < 2) {
        // A level without a demo drive (the tutorial): the car's start and a straight run ahead.
        for (const auto* spawn : world.FindObjectsOfType<Script::LicenseLevel::VehicleSpawnPoint>(true)) {
            if (spawn->id != levelIndex) continue;
            const glm::vec2 at = Flat(spawn->transform().position());
            glm::vec2 ahead = Flat(spawn->transform().forward());
            // A forward vector pointing straight up or down flattens to almost zero length, and
            // normalizing that would divide by zero; +z is used instead.
            if (glm::length(ahead) < 1e-3f) ahead = {0.0f, 1.0f};
            road.route = {at, at + glm::normalize(ahead) * 60.0f};
            break;
        }
    }

    for (const RulesManager* stretch : layout.GetComponentsInChildren<RulesManager>(true)) {
        const int limit = SpeedRule::LimitOf(stretch->setOfRulesToFollow);
        const bool stop = SpeedRule::AsksToStop(stretch->setOfRulesToFollow);
        if (limit == 0 && !stop) continue;
        for (const RulesEnterChecker* enter : stretch->gameObject().GetComponentsInChildren<RulesEnterChecker>(true)) {
            Box b;
            if (!ZoneBox(enter->gameObject(), b)) continue;
            // A limit takes precedence: a stretch with both a limit and a stop is listed under
            // speedStarts only. Boxes in stopStarts therefore carry limit 0.
            b.limit = limit;
            (limit > 0 ? road.speedStarts : road.stopStarts).push_back(b);
        }
    }

    // A gate nobody opens and that starts closed fails every drive through it: a wrong way.
    for (const auto* manager : layout.GetComponentsInChildren<TrafficRulesWayPointManager>(true)) {
        // Collects the targets of every gate of this manager before judging any, since a gate may
        // be opened by one that comes later in the list. If A opens B and nothing opens C, only C
        // can count as a wrong way, and only while both its flags are false.
        std::set<const TrafficRuleWayPointCaller*> opened;
        for (const auto& gate : manager->trafficRuleWayPointCallers)
            if (const TrafficRuleWayPointCaller* g = gate.Get())
                for (const auto& next : g->trafficRuleWayPointCallerToOpen) opened.insert(next.Get());
        for (const auto& gate : manager->trafficRuleWayPointCallers) {
            const TrafficRuleWayPointCaller* g = gate.Get();
            Box b;
            if (!g || g->isAvailable || g->defaultState || opened.count(g) || !ZoneBox(g->gameObject(), b)) continue;
            road.closedGates.push_back(b);
        }
    }

    for (const auto* light : layout.GetComponentsInChildren<TrafficLightVisualController>(true))
        road.lights.push_back(Flat(light->transform().position()));

    for (const auto* bay : layout.GetComponentsInChildren<ParkingPoints>(true)) {
        Box b;
        if (ZoneBox(bay->gameObject(), b)) road.bays.push_back(b);
    }

    for (const auto* sign : layout.GetComponentsInChildren<RoadSign>(true))
        road.signs.push_back(Flat(sign->transform().position()));

    // What stands up from the ground; flat markings (lines, bay outlines, speed breakers) do not count.
    for (const auto* r : layout.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        // Signs are already recorded in road.signs, and a renderer on an object without a parent
        // is not treated as a prop.
        if (r->GetComponent<RoadSign>() || r->gameObject().transform().parent() == nullptr) continue;
        const glm::vec3 size = r->size;
        // Flat means under 5 cm high with some ground extent. A size of all zeros is not flat by
        // this test, so such a renderer is kept and gets the minimum radius below.
        const bool flat = size.y < 0.05f && (size.x > 0.0f || size.z > 0.0f);
        if (flat) continue;
        Prop p;
        p.at = Flat(r->transform().position());
        // Half the longer side, at least 0.5 m: a 0.07 m post gets 0.5, a 4 by 2 m block gets 2.
        // The object's rotation and scale are not taken into account.
        p.radius = std::max(0.5f, std::max(size.x, size.z) * 0.5f);
        road.props.push_back(p);
    }
    return road;
}

}  // namespace Signs
