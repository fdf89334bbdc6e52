#pragma once
// CityPlan: the few authored numbers a city is generated from.
//
// The city is a grid of straight two-way streets: `columns` streets running north-south (along
// +Z) at x = 0, blockSize, 2 * blockSize, ... and `rows` streets running east-west (along +X)
// at z = 0, blockSize, ... in the RoadNetwork object's own space. Every crossing is a junction.
// Between the streets lie the blocks, numbered (column, row) from the south-west: block (i, j)
// lies between streets i and i + 1 along x and rows j and j + 1 along z. A block is built up
// with houses facing its four streets unless it is listed as a lot (paved, for driving grounds
// and car parks) or a park (grass and trees).
//
// Units are metres. Traffic keeps left, so a lane heading +Z runs at x = street - lane width / 2.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ReflectionFwd.h"

namespace city {

struct CityPlan {
    // A gap in a pavement where cars may cross it (into a lot): centred on `position` (x, z),
    // which must lie on a pavement, `width` metres long along it.
    struct Driveway {
        glm::vec2 position{0.0f};
        float width = 7.0f;
        static void Describe(engine::Fields<Driveway>& f);
    };

    int columns = 4;            // north-south streets, 2..16
    int rows = 4;               // east-west streets, 2..16
    float blockSize = 80.0f;    // centre line to centre line
    float roadWidth = 8.0f;     // kerb to kerb
    int lanes = 2;              // over both directions
    float pavementWidth = 3.0f; // beside the 0.25 m kerb
    float margin = 60.0f;       // grass around the outer streets
    int seed = 1;               // picks building sizes, styles and colours
    float treeSpacing = 16.0f;  // along the pavements (0: no street trees)
    bool outerBuildings = true; // a row of houses along the outer side of the outer streets
    std::vector<std::vector<int>> lots;   // blocks [column, row] paved instead of built up
    std::vector<std::vector<int>> parks;  // blocks [column, row] left as parks
    std::vector<Driveway> driveways;
    // Blocks [column, row] with a school or a hospital: the streets around them get the warning
    // and information signs that say so (the houses stay as they are).
    std::vector<std::vector<int>> schools;
    std::vector<std::vector<int>> hospitals;

    // Kerb width: fixed by the kerb mesh.
    static constexpr float kKerb = 0.25f;
    // Top of the pavement slabs above the road (what a wheel climbs onto; street furniture stands on it).
    static constexpr float kPavementHeight = 0.15f;

    float HalfRoad() const { return roadWidth * 0.5f; }
    // Half size of a junction square: the road, kerb and pavement on each side (the corners of a
    // crossing are paved, which leaves room to turn).
    float JunctionHalf() const { return HalfRoad() + kKerb + pavementWidth; }
    float LaneWidth() const { return roadWidth / static_cast<float>(lanes > 0 ? lanes : 1); }
    float StreetX(int column) const { return blockSize * static_cast<float>(column); }
    float StreetZ(int row) const { return blockSize * static_cast<float>(row); }

    // What makes a plan unbuildable, one message per problem (empty when it can be built).
    std::vector<std::string> Problems() const;

    static void Describe(engine::Fields<CityPlan>& f);
};

}  // namespace city
