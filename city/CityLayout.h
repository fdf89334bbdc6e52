#pragma once
// CityLayout: where every piece of a city goes, worked out from its CityPlan — road pieces,
// junction squares, pavements with their kerbs, lots, driveways, houses, trees and street lamps.
// Pure geometry in the plan's (x, z) ground coordinates, so it can be checked without building
// anything; RoadNetwork turns it into scene objects.
//
// A street segment between two junctions is one road piece; each side of it has a pavement strip
// (kerb included) that stops where the junction square begins. Junction squares reach over the
// pavements, so the corners of a crossing are paved and a car has room to turn. At the edge of
// the grid a junction has no street on its outer side; a pavement strip closes it there.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "city/CityPlan.h"

namespace city {

class CityLayout {
public:
    // An axis-aligned rectangle on the ground (x, z).
    struct Rect {
        glm::vec2 min{0.0f}, max{0.0f};
        glm::vec2 Centre() const { return (min + max) * 0.5f; }
        glm::vec2 Size() const { return max - min; }
        bool Contains(const glm::vec2& p, float tolerance = 0.0f) const;
        // Overlap deeper than `tolerance` on both axes (touching edges do not count).
        bool Overlaps(const Rect& o, float tolerance = 0.01f) const;
    };
    // A road piece or a pavement strip runs along x or along z.
    struct Strip {
        Rect area;
        bool alongZ = true;
        // Towards the road, across the strip: +1 (the road lies at higher x or z) or -1.
        int toRoad = 1;
    };
    struct Kerb {
        Rect area;
        bool alongZ = true;
    };
    struct Building {
        glm::vec2 centre{0.0f};
        float yaw = 0.0f;          // degrees; the front (local +Z) faces the street
        glm::vec3 size{0.0f};      // width along the street, height, depth
        int seed = 0;
        Rect footprint;
    };
    struct Tree {
        glm::vec2 position{0.0f};
        int seed = 0;
    };
    struct Lamp {
        glm::vec2 position{0.0f};
        float yaw = 0.0f;  // degrees; the lamp's arm (local +X) reaches over the road
    };

    // `plan` must have no Problems().
    explicit CityLayout(const CityPlan& plan);

    const CityPlan& plan() const { return plan_; }
    const std::vector<Strip>& roads() const { return roads_; }
    const std::vector<Rect>& junctions() const { return junctions_; }
    // Asphalt that is not a street: lots and driveways.
    const std::vector<Rect>& paved() const { return paved_; }
    const std::vector<Strip>& pavements() const { return pavements_; }
    const std::vector<Kerb>& kerbs() const { return kerbs_; }
    const std::vector<Building>& buildings() const { return buildings_; }
    const std::vector<Tree>& trees() const { return trees_; }
    const std::vector<Lamp>& lamps() const { return lamps_; }
    // The grass the city stands on.
    const Rect& ground() const { return ground_; }
    // Set-up faults found while laying out (a driveway off every pavement).
    const std::vector<std::string>& problems() const { return problems_; }

    // On asphalt: a road piece, a junction, a lot or a driveway.
    bool OnAsphalt(const glm::vec2& p) const;
    // Every asphalt rectangle (roads, junctions, lots, driveways).
    std::vector<Rect> AsphaltAreas() const;
    // Whether block (column, row) is listed as a lot or a park.
    bool IsLot(int column, int row) const;
    bool IsPark(int column, int row) const;
    // The ground of block (column, row) inside its pavements.
    Rect BlockInterior(int column, int row) const;

    // A well-mixed hash of a few integers (deterministic sizes and styles).
    static unsigned Hash(int a, int b, int c, int d);

private:
    void LayStreets();
    void LayEdgeStrips();
    void LayBlocks();
    void LayOuterRows();
    void LayStreetTrees();
    // A row of houses facing a street: along x (alongZ false) or z from `from` to `to`, fronts on
    // the line `front`, reaching `inward` (+1 / -1) away from the street.
    void Row(bool alongZ, float from, float to, float front, int inward, float maxDepth, int seed);
    // A pavement strip beside a street segment (street trees and lamps go on these).
    void AddSegmentStrip(const Rect& r, bool alongZ, int toRoad);
    // A pavement strip with its kerb, cut where driveways cross it; kerbStart / kerbEnd put a
    // kerb across an end that faces asphalt.
    void AddStrip(const Rect& r, bool alongZ, int toRoad, bool kerbStart, bool kerbEnd);
    bool HasStreet(int column, int row, int dx, int dz) const;

    CityPlan plan_;
    std::vector<Strip> roads_;
    std::vector<Rect> junctions_;
    std::vector<Rect> paved_;
    std::vector<Strip> pavements_;
    std::vector<Kerb> kerbs_;
    std::vector<Building> buildings_;
    std::vector<Tree> trees_;
    std::vector<Lamp> lamps_;
    // Pavement strips beside street segments (where street trees go), by index into pavements_.
    std::vector<std::size_t> segmentStrips_;
    // Which driveways found their pavement.
    std::vector<bool> drivewayUsed_;
    Rect ground_;
    std::vector<std::string> problems_;
};

}  // namespace city
