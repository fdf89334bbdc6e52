/*
 * Answers placement questions by testing a ground point against the rectangles of a CityLayout.
 * KerbSpot chains the lookups: the road lookup gives the street and its direction, an offset from
 * the centre line gives a candidate spot, and the pavement lookup accepts or refuses it. Clear is
 * a separate test that KerbSpot does not run, so a caller who needs room around the spot has to
 * ask for it.
 */
#include "city/Roadside.h"

#include <cmath>

namespace city {

namespace {
constexpr float kDegrees = 57.29577951f;

float DistanceToRect(const CityLayout::Rect& r, const glm::vec2& p) {
    // On each axis, how far p lies outside the rectangle, or 0 between its edges. For a rectangle
    // from (0, 0) to (10, 10), p = (13, 14) gives (3, 4), so the distance is 5.
    const glm::vec2 d = glm::max(glm::max(r.min - p, p - r.max), glm::vec2(0.0f));
    return glm::length(d);
}
}  // namespace

float Roadside::YawFacing(const glm::vec2& towards) {
    // x goes first so that zero is +Z: (0, 1) gives 0 degrees and (1, 0) gives 90.
    return std::atan2(towards.x, towards.y) * kDegrees;
}

int Roadside::RoadAt(const glm::vec2& p, float tolerance) const {
    const auto& roads = layout_.roads();
    // The first match wins where pieces overlap.
    for (std::size_t i = 0; i < roads.size(); ++i)
        if (roads[i].area.Contains(p, tolerance)) return static_cast<int>(i);
    return -1;
}

int Roadside::JunctionAt(const glm::vec2& p, float tolerance) const {
    const auto& junctions = layout_.junctions();
    for (std::size_t i = 0; i < junctions.size(); ++i)
        if (junctions[i].Contains(p, tolerance)) return static_cast<int>(i);
    return -1;
}

int Roadside::PavementAt(const glm::vec2& p, float tolerance) const {
    const auto& strips = layout_.pavements();
    for (std::size_t i = 0; i < strips.size(); ++i)
        if (strips[i].area.Contains(p, tolerance)) return static_cast<int>(i);
    return -1;
}

std::optional<glm::vec2> Roadside::KerbSpot(const glm::vec2& at, const glm::vec2& heading, float setback) const {
    const int road = RoadAt(at, 0.05f);
    if (road < 0) return std::nullopt;
    const CityLayout::Strip& strip = layout_.roads()[static_cast<std::size_t>(road)];
    // The heading along the street, and the street's centre line.
    const glm::vec2 along = strip.alongZ ? glm::vec2(0.0f, heading.y >= 0.0f ? 1.0f : -1.0f)
                                         : glm::vec2(heading.x >= 0.0f ? 1.0f : -1.0f, 0.0f);
    const glm::vec2 centre = strip.area.Centre();
    const glm::vec2 onLine = strip.alongZ ? glm::vec2(centre.x, at.y) : glm::vec2(at.x, centre.y);
    // Measured from the centre line and not from `at`, so the position across the road does not
    // move the spot.
    const float fromCentre = layout_.plan().HalfRoad() + CityPlan::kKerb + setback;
    const glm::vec2 spot = onLine + LeftOf(along) * fromCentre;
    if (PavementAt(spot) < 0) return std::nullopt;
    return spot;
}

// Trees and lamps are measured from their position, houses from the nearest edge of the footprint.
// A distance exactly equal to the clearance passes.
bool Roadside::Clear(const glm::vec2& p, float clearance) const {
    for (const CityLayout::Tree& t : layout_.trees())
        if (glm::distance(t.position, p) < clearance) return false;
    for (const CityLayout::Lamp& l : layout_.lamps())
        if (glm::distance(l.position, p) < clearance) return false;
    for (const CityLayout::Building& b : layout_.buildings())
        if (DistanceToRect(b.footprint, p) < clearance) return false;
    return true;
}

}  // namespace city
