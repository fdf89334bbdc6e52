/*
 * Turns a city layout and the road data of the levels into a list of sign sites on the ground
 * plane (x, z). The work has two stages: asks are collected first, each with an anchor, a heading
 * and a reach along the road, and Place then looks for a spot for each in turn. Free judges a spot
 * against Keep, whose posts grow with every sign placed, so an earlier ask wins contested ground
 * and the order of the asks matters. The city's sites come first, because LevelSigns takes them as
 * posts already standing.
 */
#include "signs/RoadSignPlan.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Signs {

namespace {

using city::CityLayout;
using city::Roadside;

// The street axis nearest to `v` (streets run along x or z).
glm::vec2 Snap(const glm::vec2& v) {
    // A tie goes to x and a zero vector gives (1, 0), so callers get a unit axis without a
    // division by length. (3, -4) gives (0, -1).
    if (std::abs(v.x) >= std::abs(v.y)) return {v.x >= 0.0f ? 1.0f : -1.0f, 0.0f};
    return {0.0f, v.y >= 0.0f ? 1.0f : -1.0f};
}

// How deep a box reaches along `heading` (an axis) from its centre.
float Depth(const LevelRoad::Box& b, const glm::vec2& heading) {
    // One component of an axis is 0, so the sum picks a single half extent: half (2, 6) along (0,
    // -1) gives 6. A diagonal heading would mix the two.
    return std::abs(heading.x) * b.half.x + std::abs(heading.y) * b.half.y;
}

// The margin widens the box on all four sides, and a point exactly on the widened edge counts as
// inside.
bool Inside(const LevelRoad::Box& b, const glm::vec2& p, float margin) {
    return std::abs(p.x - b.centre.x) <= b.half.x + margin && std::abs(p.y - b.centre.y) <= b.half.y + margin;
}

// A null list drops the text, which is what callers get who leave `warnings` out.
void Warn(std::vector<std::string>* warnings, std::string text) {
    if (warnings) warnings->push_back(std::move(text));
}

}  // namespace

// Projects `p` onto each segment and keeps the closest result. On equal distances the earlier
// segment wins, so beyond a corner the heading can be that of the leg leading into it. An empty
// route keeps the distance at 1e30, which passes every clearance test; a single point keeps the
// default heading.
RoadSignPlan::RouteHit RoadSignPlan::NearestOnRoute(const std::vector<glm::vec2>& route, const glm::vec2& p) {
    RouteHit best;
    if (route.size() == 1) {
        best.point = route[0];
        best.distance = glm::distance(route[0], p);
    }
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        const glm::vec2 a = route[i], d = route[i + 1] - a;
        const float len2 = glm::dot(d, d);
        // Repeated points would make the division below divide by zero, so segments shorter than
        // 0.1 mm are passed over.
        if (len2 < 1e-8f) continue;
        // The clamp keeps the hit on the segment: for a = (0, 0), d = (10, 0) and p = (12, 3), 120
        // / 100 = 1.2 becomes 1, so the hit is (10, 0), about 3.6 m away.
        const float t = std::clamp(glm::dot(p - a, d) / len2, 0.0f, 1.0f);
        const glm::vec2 q = a + d * t;
        const float distance = glm::distance(q, p);
        if (distance < best.distance) {
            best.point = q;
            best.heading = d / std::sqrt(len2);
            best.distance = distance;
        }
    }
    return best;
}

// One failed test rejects the spot. `keep` is only read here; Place adds the post once a spot is
// accepted.
bool RoadSignPlan::Free(const glm::vec2& spot, const Keep& keep) const {
    // Roads and junction squares are for driving; furniture and houses have their own place.
    if (roadside_.RoadAt(spot, 0.3f) >= 0 || roadside_.JunctionAt(spot, 0.3f) >= 0) return false;
    if (!roadside_.Clear(spot, 1.0f)) return false;
    for (const glm::vec2& p : keep.posts)
        if (glm::distance(p, spot) < kSignSpacing) return false;
    // City signs are tested against the roads of all levels passed in, a level's signs against
    // that level's road only.
    for (const LevelRoad* road : keep.roads) {
        // A post 5.5 m left of a straight route has 3 m to spare here. The test bites where
        // another part of the route comes back past the spot.
        if (NearestOnRoute(road->route, spot).distance < kRouteClearance) return false;
        for (const LevelRoad::Box& bay : road->bays)
            if (Inside(bay, spot, 1.0f)) return false;
        for (const LevelRoad::Prop& prop : road->props)
            if (glm::distance(prop.at, spot) < prop.radius + 0.4f) return false;
        for (const glm::vec2& p : road->signs)
            if (glm::distance(p, spot) < kSignSpacing) return false;
    }
    return true;
}

// Tries candidate spots in order of preference and takes the first that is free. Success adds the
// site to `out` and its post to `keep`; failure changes neither and leaves a warning. With the
// default reach of 4 m back and 1 m on there are 11 candidates: the anchor, eight behind it and
// two ahead.
bool RoadSignPlan::Place(const Ask& ask, Keep& keep, std::vector<SignSite>& out,
                         std::vector<std::string>* warnings) const {
    // Where it belongs first, then back along the approach in half metres, then a little on.
    std::vector<float> steps{0.0f};
    // The small tolerance keeps the last step when the reach carries a rounding error. A reach of
    // 0 adds no steps.
    for (float s = 0.5f; s <= ask.back + 1e-3f; s += 0.5f) steps.push_back(-s);
    for (float s = 0.5f; s <= ask.forward + 1e-3f; s += 0.5f) steps.push_back(s);
    for (float s : steps) {
        const glm::vec2 at = ask.anchor + ask.heading * s;
        glm::vec2 spot;
        bool onPavement = true;
        // The anchor already lies behind the kerb on the wanted side, so no kerb is searched for.
        if (ask.ownPavement) {
            spot = at;
        } else if (roadside_.RoadAt(at, 0.05f) >= 0) {
            // The kerb search may find nothing at this point of the street; the next step along
            // the road may still succeed.
            const auto kerb = roadside_.KerbSpot(at, ask.heading, kSetback);
            if (!kerb) continue;
            spot = *kerb;
        } else if (roadside_.JunctionAt(at) >= 0) {
            continue;  // a sign before a junction stands before it, not in it
        } else {
            spot = at + Roadside::LeftOf(ask.heading) * kLotOffset;
            onPavement = false;
        }
        // The final spot decides, whichever branch chose it. RoadSigns::PutUp uses this flag to
        // set the post on the slab or on the ground.
        if (roadside_.PavementAt(spot) < 0) onPavement = false;
        if (ask.ownPavement && !onPavement) continue;
        if (!Free(spot, keep)) continue;
        SignSite site;
        site.sign = ask.sign;
        site.number = ask.number;
        site.arrow = ask.arrow;
        site.position = spot;
        site.heading = ask.heading;
        // The plate looks back at the oncoming traffic, hence the negated heading.
        site.yaw = Roadside::YawFacing(-ask.heading);
        site.onPavement = onPavement;
        site.plateSize = ask.plateSize;
        site.why = ask.why;
        out.push_back(site);
        // Later asks sharing this Keep must now stay kSignSpacing away from this post.
        keep.posts.push_back(spot);
        return true;
    }
    Warn(warnings, fmt::format("no clear roadside spot for the {} sign ({}) near ({:.1f}, {:.1f}); it is left out",
                               ask.sign, ask.why, ask.anchor.x, ask.anchor.y));
    return false;
}

void RoadSignPlan::ZoneSigns(const LevelRoad& level, std::vector<Ask>& asks) const {
    // The start of a zone as the route meets it; a zone off the route is met along its thin side,
    // coming from the route's start.
    auto start = [&](const LevelRoad::Box& b, glm::vec2& heading) {
        const RouteHit hit = NearestOnRoute(level.route, b.centre);
        glm::vec2 onLine = b.centre;
        // The reach is the longer half side plus 2 m: a box with half (4, 1) counts as on the
        // route when the route passes within 6 m of its centre.
        if (hit.distance <= std::max(b.half.x, b.half.y) + 2.0f) {
            heading = Snap(hit.heading);
            onLine = hit.point;
        } else {
            // Without a hit the side facing the route's first point is taken as the near one. An
            // empty route also ends up here and is treated as coming from the origin.
            const glm::vec2 from = level.route.empty() ? b.centre : b.centre - level.route.front();
            heading = b.half.x < b.half.y ? glm::vec2(from.x >= 0.0f ? 1.0f : -1.0f, 0.0f)
                                          : glm::vec2(0.0f, from.y >= 0.0f ? 1.0f : -1.0f);
        }
        // Steps back from the middle of the zone to its near edge: a centre at x = 50 with half.x
        // = 2 and heading (1, 0) gives x = 48.
        return onLine - heading * Depth(b, heading);
    };
    for (const LevelRoad::Box& b : level.speedStarts) {
        Ask a;
        a.sign = ids_.speedLimit;
        a.number = b.limit;
        a.anchor = start(b, a.heading) - a.heading * 0.5f;
        a.why = fmt::format("speed limit {} at {}", b.limit, b.name);
        asks.push_back(a);
    }
    for (const LevelRoad::Box& b : level.stopStarts) {
        Ask a;
        a.sign = ids_.stop;
        a.anchor = start(b, a.heading) - a.heading * 0.5f;
        a.why = "stop at " + b.name;
        asks.push_back(a);
    }
    for (const LevelRoad::Box& b : level.closedGates) {
        // Facing the traffic that would turn into the wrong way, at the mouth of that street.
        const auto& junctions = city_.junctions();
        if (junctions.empty()) break;
        const auto nearest = std::min_element(junctions.begin(), junctions.end(), [&](const auto& x, const auto& y) {
            return glm::distance(x.Centre(), b.centre) < glm::distance(y.Centre(), b.centre);
        });
        Ask a;
        a.sign = ids_.noEntry;
        // Points from the junction into the closed street, the way a driver turning in would go.
        // With the junction at (0, 0) and a gate at (12, 1) of half (1, 4), the heading is (1, 0)
        // and the anchor (11, 1), the gate's edge nearest the junction.
        a.heading = Snap(b.centre - nearest->Centre());
        a.anchor = b.centre - a.heading * Depth(b, a.heading);
        // Moving back leads towards the junction, where Place refuses to stand a sign, so most of
        // the reach goes into the street.
        a.back = 2.0f;
        a.forward = 5.0f;
        a.why = "no entry at " + b.name;
        asks.push_back(a);
    }
}

// Samples the route, then looks in each junction for a step from outside to inside and follows it
// to the last sample inside. A route that crosses a junction twice is handled at both entries; one
// that starts inside gets no signs for that first stretch.
void RoadSignPlan::JunctionSigns(const LevelRoad& level, std::vector<Ask>& asks) const {
    // The route every metre, each point with the way the route runs there: a long straight
    // segment may cross a junction without a point of its own inside it.
    struct Step {
        glm::vec2 at, heading;
    };
    std::vector<Step> steps;
    const std::vector<glm::vec2>& r = level.route;
    for (std::size_t i = 0; i + 1 < r.size(); ++i) {
        const glm::vec2 d = r[i + 1] - r[i];
        const float length = glm::length(d);
        if (length < 1e-4f) continue;
        // Rounding up keeps samples at most 1 m apart: 2.5 m gives three, at 0, 0.83 and 1.67 m.
        // The end point is left to the next segment so that it isn't doubled.
        const int n = std::max(1, static_cast<int>(std::ceil(length)));
        for (int s = 0; s < n; ++s) steps.push_back({r[i] + d * (static_cast<float>(s) / static_cast<float>(n)), d / length});
    }
    // The last point starts no segment, so it is added here with the heading of the sample before
    // it.
    if (!r.empty()) steps.push_back({r.back(), steps.empty() ? glm::vec2(0, 1) : steps.back().heading});

    for (const CityLayout::Rect& j : city_.junctions()) {
        auto inside = [&](std::size_t i) { return j.Contains(steps[i].at); };
        for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
            if (inside(i) || !inside(i + 1)) continue;
            std::size_t k = i + 1;
            while (k + 1 < steps.size() && inside(k + 1)) ++k;
            if (k + 1 >= steps.size()) break;  // the route ends in the junction
            // `in` comes from the last sample outside and `out` from the last one inside, so a
            // bend within the junction shows up as a difference between them.
            const glm::vec2 in = Snap(steps[i].heading), out = Snap(steps[k].heading);
            const glm::vec2 entry = steps[i + 1].at;
            // Both are axes, so the product is 1 when the route goes straight on and 0 or -1
            // otherwise.
            const bool turns = glm::dot(in, out) < 0.5f;
            const bool lit = std::any_of(level.lights.begin(), level.lights.end(),
                                         [&](const glm::vec2& l) { return glm::distance(l, entry) < 15.0f; });
            const std::string at = fmt::format("junction ({:.0f}, {:.0f})", j.Centre().x, j.Centre().y);
            if (turns && !lit) {
                Ask a;
                a.sign = ids_.giveWay;
                a.heading = in;
                a.anchor = entry - in * 1.0f;
                a.forward = 0.5f;
                a.why = "give way at " + at;
                asks.push_back(a);
            }
            // 1 for a left turn, -1 for a right turn and 0 when the route runs straight on.
            const float side = glm::dot(out, Roadside::LeftOf(in));
            // The longest advance whose anchor still lies by the route wins. If the route turned
            // onto this street 18 m before the junction, the anchors at 30 and 25 m lie 12 and 7 m
            // past that corner and are refused, while 20 m lies 2 m past it and is taken. When
            // none fits, no direction sign is asked for.
            for (float advance : {kAdvance, 25.0f, 20.0f, 15.0f}) {
                const glm::vec2 anchor = entry - in * advance;
                if (NearestOnRoute(r, anchor).distance > 3.0f) continue;  // the route comes another way
                Ask a;
                a.sign = ids_.direction;
                a.arrow = side > 0.5f ? "left" : side < -0.5f ? "right" : "ahead";
                a.heading = in;
                a.anchor = anchor;
                a.forward = 4.0f;
                a.why = "direction " + a.arrow + " before " + at;
                asks.push_back(a);
                break;
            }
            // Resumes at the last sample inside, so the same crossing isn't found again.
            i = k;
        }
    }
}

// Zone asks go before junction asks and so get the first choice of spots. `standing` only blocks
// ground; those sites aren't copied into the result.
std::vector<SignSite> RoadSignPlan::LevelSigns(const LevelRoad& level, const std::vector<SignSite>& standing,
                                               std::vector<std::string>* warnings) const {
    std::vector<Ask> asks;
    ZoneSigns(level, asks);
    JunctionSigns(level, asks);
    Keep keep;
    keep.roads = {&level};
    for (const SignSite& s : standing) keep.posts.push_back(s.position);
    std::vector<SignSite> out;
    for (const Ask& a : asks) Place(a, keep, out, warnings);
    return out;
}

// Schools are placed first, then hospitals, then driveways, each giving way to the posts before
// it.
std::vector<SignSite> RoadSignPlan::CitySigns(const std::vector<LevelRoad>& levels,
                                              std::vector<std::string>* warnings) const {
    const city::CityPlan& plan = city_.plan();
    const float J = plan.JunctionHalf();
    std::vector<Ask> asks;

    // Around a block, for both directions of each of its four streets, where the block begins.
    auto block = [&](const std::vector<int>& b, const std::string& sign, float plate, const char* what) {
        // A block is a pair of street indices; an entry of any other size is skipped without a
        // warning.
        if (b.size() != 2) return;
        const float x0 = plan.StreetX(b[0]), x1 = plan.StreetX(b[0] + 1);
        const float z0 = plan.StreetZ(b[1]), z1 = plan.StreetZ(b[1] + 1);
        // Anchors lie on the street's centre line, 8 m beyond the junction's half size; Place
        // moves them to the kerb. With streets at x = 0 and 100 and J = 6 they fall at 14 and 86.
        // The 3 m of backward reach below therefore stays out of the junction.
        const float in = J + 8.0f;
        struct Way {
            glm::vec2 anchor, heading;
        };
        const Way ways[] = {
            {{x0 + in, z0}, {1, 0}}, {{x1 - in, z0}, {-1, 0}},  // south street
            {{x0 + in, z1}, {1, 0}}, {{x1 - in, z1}, {-1, 0}},  // north street
            {{x0, z0 + in}, {0, 1}}, {{x0, z1 - in}, {0, -1}},  // west street
            {{x1, z0 + in}, {0, 1}}, {{x1, z1 - in}, {0, -1}},  // east street
        };
        for (const Way& w : ways) {
            Ask a;
            a.sign = sign;
            a.anchor = w.anchor;
            a.heading = w.heading;
            a.back = 3.0f;
            a.forward = 10.0f;
            a.plateSize = plate;
            a.why = fmt::format("{} at block [{}, {}]", what, b[0], b[1]);
            asks.push_back(a);
        }
    };
    for (const auto& b : plan.schools) block(b, ids_.school, 0.9f, "school");
    for (const auto& b : plan.hospitals) block(b, ids_.hospital, 0.75f, "hospital");

    // Beside each driveway, on its own pavement, before it for the traffic of either direction.
    for (const city::CityPlan::Driveway& d : plan.driveways) {
        const CityLayout::Strip* street = nullptr;
        for (const CityLayout::Strip& road : city_.roads()) {
            // Measured from the street's centre line to the outer edge of the pavement, plus half
            // a metre of slack. The strip is widened across only, and the first street that
            // contains the driveway is used.
            const float reach = plan.HalfRoad() + city::CityPlan::kKerb + plan.pavementWidth + 0.5f;
            CityLayout::Rect wide = road.area;
            (road.alongZ ? wide.min.x : wide.min.y) = (road.alongZ ? road.area.Centre().x : road.area.Centre().y) - reach;
            (road.alongZ ? wide.max.x : wide.max.y) = (road.alongZ ? road.area.Centre().x : road.area.Centre().y) + reach;
            if (wide.Contains(d.position)) {
                street = &road;
                break;
            }
        }
        if (!street) {
            Warn(warnings, fmt::format("the driveway at ({}, {}) is beside no street; it gets no parking sign",
                                       d.position.x, d.position.y));
            continue;
        }
        const glm::vec2 axis = street->alongZ ? glm::vec2(0, 1) : glm::vec2(1, 0);
        const glm::vec2 across = street->alongZ ? glm::vec2(1, 0) : glm::vec2(0, 1);
        const float centre = glm::dot(street->area.Centre(), across);
        // Tells which side of the street the driveway is on; both of its signs go on that side,
        // even for the traffic that keeps to the other one.
        const float side = glm::dot(d.position, across) >= centre ? 1.0f : -1.0f;
        const float kerbLine = centre + side * (plan.HalfRoad() + city::CityPlan::kKerb + kSetback);
        for (const float dir : {1.0f, -1.0f}) {
            Ask a;
            a.sign = ids_.parking;
            a.heading = axis * dir;
            // Half the driveway's width plus 1.2 m ahead of it, as seen by this traffic: a 6 m
            // driveway at 50 puts the signs at 45.8 and 54.2.
            const float along = glm::dot(d.position, axis) - dir * (d.width * 0.5f + 1.2f);
            a.anchor = axis * along + across * kerbLine;
            a.ownPavement = true;
            a.back = 3.0f;
            // Moving on would bring the post towards the driveway's mouth, so it may only move
            // back.
            a.forward = 0.0f;
            a.plateSize = 0.75f;
            a.why = fmt::format("parking at the driveway ({}, {})", d.position.x, d.position.y);
            asks.push_back(a);
        }
    }

    Keep keep;
    for (const LevelRoad& l : levels) keep.roads.push_back(&l);
    std::vector<SignSite> out;
    for (const Ask& a : asks) Place(a, keep, out, warnings);
    return out;
}

}  // namespace Signs
