// The city's geometry, checked without building it: the game scene's plan lays out cleanly (nothing
// stands on the roads, the lanes run unbroken between junctions), and bad plans are refused with
// the field that is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "CityDriveFixture.h"
#include "city/CityLayout.h"
#include "city/CityPlan.h"

using city::CityLayout;
using city::CityPlan;
using city_test::GameScenePlan;

namespace {

// An empty list gives false, so a check that expects no overlap also passes when there was nothing
// to compare with.
bool OverlapsAny(const CityLayout::Rect& r, const std::vector<CityLayout::Rect>& areas) {
    return std::any_of(areas.begin(), areas.end(), [&](const CityLayout::Rect& a) { return r.Overlaps(a); });
}

// It gives a point a width so that Rect::Overlaps can be used on it: a half of 0.2 makes a square
// of 0.4 m, just wider than a trunk of 0.35 m.
CityLayout::Rect Around(const glm::vec2& p, float half) {
    return {p - glm::vec2(half), p + glm::vec2(half)};
}

}  // namespace

// Each case spoils one field of a default plan. That works because the default plan has no
// problems of its own, which is checked after the loop.
TEST(CityPlan, RefusesPlansThatCannotBeBuilt) {
    struct Case {
        std::function<void(CityPlan&)> change;
        const char* message;
    };
    const Case cases[] = {
        {[](CityPlan& p) { p.columns = 1; }, "columns = 1"},
        {[](CityPlan& p) { p.rows = 17; }, "rows = 17"},
        {[](CityPlan& p) { p.roadWidth = 2; }, "roadWidth = 2"},
        {[](CityPlan& p) { p.lanes = 0; }, "lanes = 0"},
        {[](CityPlan& p) { p.pavementWidth = 0; }, "pavementWidth = 0"},
        {[](CityPlan& p) { p.blockSize = 30; }, "blockSize = 30"},
        {[](CityPlan& p) { p.margin = -1; }, "margin = -1"},
        {[](CityPlan& p) { p.treeSpacing = 2; }, "treeSpacing = 2"},
        {[](CityPlan& p) { p.lots = {{3, 0}}; }, "lots[0] = [3, 0] is not a block"},
        {[](CityPlan& p) { p.parks = {{0}}; }, "parks[0] must be [column, row]"},
        {[](CityPlan& p) { p.schools = {{0, 3}}; }, "schools[0] = [0, 3] is not a block"},
        {[](CityPlan& p) { p.hospitals = {{1, 2, 3}}; }, "hospitals[0] must be [column, row]"},
        {[](CityPlan& p) { p.driveways = {{{10, 10}, 1}}; }, "driveways[0].width = 1"},
    };
    for (const Case& c : cases) {
        CityPlan plan;
        c.change(plan);
        const std::vector<std::string> problems = plan.Problems();
        // Exactly one problem is demanded, so a wrong field must neither go unnoticed nor set off
        // further messages about fields that are fine.
        ASSERT_EQ(problems.size(), 1u) << c.message;
        EXPECT_NE(problems[0].find(c.message), std::string::npos) << problems[0];
    }
    EXPECT_TRUE(CityPlan{}.Problems().empty());
    EXPECT_TRUE(GameScenePlan().Problems().empty());
}

// The counts come from the grid: 4 columns by 4 rows, for example, would need 16 junctions and 3 *
// 4 + 4 * 3 = 24 roads, one between each pair of neighbouring junctions.
TEST(CityLayout, TheGameSceneCityHasNothingStandingOnItsRoads) {
    const CityLayout city(GameScenePlan());
    ASSERT_TRUE(city.problems().empty()) << city.problems().front();
    const CityPlan& plan = city.plan();
    EXPECT_EQ(city.junctions().size(), static_cast<std::size_t>(plan.columns * plan.rows));
    EXPECT_EQ(city.roads().size(), static_cast<std::size_t>((plan.columns - 1) * plan.rows + plan.columns * (plan.rows - 1)));
    const std::vector<CityLayout::Rect> asphalt = city.AsphaltAreas();

    // The bare rectangles are collected on the way, because the houses below are compared with the
    // pavements as well as with the asphalt.
    std::vector<CityLayout::Rect> pavements;
    for (const CityLayout::Strip& s : city.pavements()) {
        EXPECT_FALSE(OverlapsAny(s.area, asphalt)) << "pavement at " << s.area.Centre().x << ", " << s.area.Centre().y;
        pavements.push_back(s.area);
    }
    // A city without houses would pass the whole loop unchecked, so that is ruled out first. The
    // trees and lamps get the same check at the end.
    ASSERT_FALSE(city.buildings().empty());
    for (std::size_t i = 0; i < city.buildings().size(); ++i) {
        const CityLayout::Building& b = city.buildings()[i];
        const glm::vec2 at = b.footprint.Centre();
        EXPECT_FALSE(OverlapsAny(b.footprint, asphalt)) << "house on the road at " << at.x << ", " << at.y;
        EXPECT_FALSE(OverlapsAny(b.footprint, pavements)) << "house on a pavement at " << at.x << ", " << at.y;
        // Two opposite corners are enough: when both lie within the rectangular ground, so does
        // the footprint between them.
        EXPECT_TRUE(city.ground().Contains(b.footprint.min) && city.ground().Contains(b.footprint.max));
        // Starting at i + 1 compares each pair of houses once and never a house with itself.
        for (std::size_t j = i + 1; j < city.buildings().size(); ++j)
            EXPECT_FALSE(b.footprint.Overlaps(city.buildings()[j].footprint)) << "houses overlap at " << at.x << ", " << at.y;
        // The footprint is the mesh's size turned to face the street.
        const glm::vec2 s = b.footprint.Size();
        // What is compared is the area, which stays the same whichever way the house is turned: 8
        // by 10 and 10 by 8 both give 80.
        EXPECT_FLOAT_EQ(std::max(s.x, s.y) * std::min(s.x, s.y), b.size.x * b.size.z);
    }
    // Trunks (0.35 m) and lamp posts stay off the asphalt.
    for (const CityLayout::Tree& t : city.trees())
        EXPECT_FALSE(OverlapsAny(Around(t.position, 0.2f), asphalt)) << t.position.x << ", " << t.position.y;
    for (const CityLayout::Lamp& l : city.lamps())
        EXPECT_FALSE(OverlapsAny(Around(l.position, 0.1f), asphalt)) << l.position.x << ", " << l.position.y;
    EXPECT_FALSE(city.trees().empty());
    EXPECT_FALSE(city.lamps().empty());
}

// Points half a metre apart are tested on both sides of each street, straight across the
// junctions, so a gap in the asphalt of half a metre or more cannot slip through.
TEST(CityLayout, EveryLaneRunsUnbrokenFromEdgeToEdge) {
    const CityLayout city(GameScenePlan());
    const CityPlan& plan = city.plan();
    const float lane = plan.LaneWidth() * 0.5f;
    // `first` serves for x and z alike and takes street 0 to lie at 0 on both axes. Half a road is
    // added at either end so that the outer junctions are covered to their edges.
    const float first = -plan.HalfRoad(), last = plan.StreetX(plan.columns - 1) + plan.HalfRoad();
    for (int c = 0; c < plan.columns; ++c)
        for (float side : {-lane, lane})
            for (float z = first; z <= plan.StreetZ(plan.rows - 1) + plan.HalfRoad(); z += 0.5f)
                ASSERT_TRUE(city.OnAsphalt({plan.StreetX(c) + side, z})) << "street " << c << " breaks at z = " << z;
    // The same walk along the other axis: here z is fixed by the row and x runs.
    for (int r = 0; r < plan.rows; ++r)
        for (float side : {-lane, lane})
            for (float x = first; x <= last; x += 0.5f)
                ASSERT_TRUE(city.OnAsphalt({x, plan.StreetZ(r) + side})) << "row " << r << " breaks at x = " << x;
    // Beside the road there is pavement, not asphalt (away from junctions and driveways).
    EXPECT_FALSE(city.OnAsphalt({plan.StreetX(1) - plan.HalfRoad() - 1.0f, 40.0f}));
}

// The plan must have lots, parks and driveways at all, or the loops below would check nothing;
// hence the ASSERTs before them.
TEST(CityLayout, LotsAreFreeAsphaltParksAreGreenAndDrivewaysCutThePavement) {
    const CityLayout city(GameScenePlan());
    const CityPlan& plan = city.plan();
    ASSERT_FALSE(plan.lots.empty());
    ASSERT_FALSE(plan.parks.empty());
    for (const auto& lot : plan.lots) {
        const CityLayout::Rect inside = city.BlockInterior(lot[0], lot[1]);
        // Only the centre of the lot is sampled for asphalt, while the houses are kept off its
        // whole interior.
        EXPECT_TRUE(city.OnAsphalt(inside.Centre()));
        for (const auto& b : city.buildings()) EXPECT_FALSE(b.footprint.Overlaps(inside));
    }
    // A park is the opposite of a lot on the ground, with no asphalt at its centre, but is just as
    // free of houses. At least one tree has to stand inside.
    for (const auto& park : plan.parks) {
        const CityLayout::Rect inside = city.BlockInterior(park[0], park[1]);
        EXPECT_FALSE(city.OnAsphalt(inside.Centre()));
        for (const auto& b : city.buildings()) EXPECT_FALSE(b.footprint.Overlaps(inside));
        EXPECT_TRUE(std::any_of(city.trees().begin(), city.trees().end(),
                                [&](const CityLayout::Tree& t) { return inside.Contains(t.position); }));
    }
    ASSERT_FALSE(plan.driveways.empty());
    for (const auto& d : plan.driveways) {
        EXPECT_TRUE(city.OnAsphalt(d.position));
        // The position must lie in no pavement strip, which means the strip was really split there
        // and the asphalt not merely laid over it.
        for (const CityLayout::Strip& s : city.pavements()) EXPECT_FALSE(s.area.Contains(d.position));
        // Trees keep more than half the width away from the driveway's middle: a width of 6 m asks
        // for more than 3 m.
        for (const CityLayout::Tree& t : city.trees()) EXPECT_GT(glm::distance(t.position, d.position), d.width * 0.5f);
    }
}

// Such a plan is not refused by an exception: the layout is still made and keeps the message in
// problems(). The default plan adds none, so exactly one is expected.
TEST(CityLayout, ADrivewayOffThePavementsIsReported) {
    CityPlan plan;
    plan.driveways = {{{40.0f, 40.0f}, 6.0f}};  // the middle of a block
    const CityLayout city(plan);
    ASSERT_EQ(city.problems().size(), 1u);
    EXPECT_NE(city.problems()[0].find("driveways[0] at (40, 40) lies on no pavement"), std::string::npos);
}

// `again` is made from the same plan as `first`, and `other` from a copy in which nothing but the
// seed differs, so a difference can only come from the seed.
TEST(CityLayout, TheSeedPicksTheHousesAndTheSameSeedGivesTheSameCity) {
    CityPlan a;
    CityPlan b = a;
    b.seed = a.seed + 1;
    const CityLayout first(a), again(a), other(b);
    ASSERT_EQ(first.buildings().size(), again.buildings().size());
    // Houses are compared by index, so the same seed must also give them in the same order.
    for (std::size_t i = 0; i < first.buildings().size(); ++i) {
        EXPECT_EQ(first.buildings()[i].size, again.buildings()[i].size);
        EXPECT_EQ(first.buildings()[i].centre, again.buildings()[i].centre);
    }
    // A different number of houses already settles it. The loop then does not run at all, which
    // keeps its index within both lists; otherwise it ends at the first house of another size.
    bool differs = first.buildings().size() != other.buildings().size();
    for (std::size_t i = 0; !differs && i < first.buildings().size(); ++i)
        differs = first.buildings()[i].size != other.buildings()[i].size;
    EXPECT_TRUE(differs);
    // The streets do not depend on the seed.
    ASSERT_EQ(first.roads().size(), other.roads().size());
    // The numbers of roads were found equal just before, so the index is valid for both cities.
    for (std::size_t i = 0; i < first.roads().size(); ++i)
        EXPECT_EQ(first.roads()[i].area.min, other.roads()[i].area.min);
}
