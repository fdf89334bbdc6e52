#pragma once
// Roadside: where things that stand beside a street go, worked out from a CityLayout. Traffic
// keeps left, so what a driver must read stands on the pavement to the left of the lane, a little
// behind the kerb, clear of the city's own street furniture (trees, lamps) and houses.
//
// Pure geometry in the layout's (x, z) ground coordinates, like CityLayout. Headings are unit
// vectors on the ground; with +X to the right of +Z, the left of heading (x, z) is (-z, x).

#include <optional>

#include <glm/glm.hpp>

#include "city/CityLayout.h"

namespace city {

class Roadside {
public:
    explicit Roadside(const CityLayout& layout) : layout_(layout) {}

    // The left of `heading` on the ground.
    static glm::vec2 LeftOf(const glm::vec2& heading) { return {-heading.y, heading.x}; }
    // The yaw (degrees, positive turns +Z toward +X) that turns an object's +Z to face `towards`.
    static float YawFacing(const glm::vec2& towards);

    // The street piece `p` lies on (index into layout().roads()), or -1.
    int RoadAt(const glm::vec2& p, float tolerance = 0.0f) const;
    // The junction square `p` lies in (index into layout().junctions()), or -1.
    int JunctionAt(const glm::vec2& p, float tolerance = 0.0f) const;
    // The pavement strip `p` lies on (index into layout().pavements()), or -1.
    int PavementAt(const glm::vec2& p, float tolerance = 0.0f) const;

    // The point `setback` metres behind the kerb, on the pavement to the left of traffic at `at`
    // heading `heading`, level with `at` along the street; `at` must lie on a street piece (the
    // heading is taken along that street). Nothing when `at` is on no street piece or there is
    // no pavement at that point (a driveway or the end of the strip).
    std::optional<glm::vec2> KerbSpot(const glm::vec2& at, const glm::vec2& heading, float setback) const;

    // Whether a post at `p` keeps `clearance` metres from every street tree, lamp and house.
    bool Clear(const glm::vec2& p, float clearance) const;

    const CityLayout& layout() const { return layout_; }

private:
    const CityLayout& layout_;
};

}  // namespace city
