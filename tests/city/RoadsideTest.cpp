// Where things that stand beside a street go: the kerb-side spot is on the pavement to the left of
// the traffic it is for (traffic keeps left), whichever way the street runs; there is none off the
// streets or where a driveway crosses the pavement; a yaw turns +Z to face the way asked.
#include <gtest/gtest.h>

#include <cmath>

#include "CityDriveFixture.h"
#include "city/CityLayout.h"
#include "city/Roadside.h"

using city::CityLayout;
using city::CityPlan;
using city::Roadside;

TEST(Roadside, TheKerbSpotIsOnThePavementLeftOfTheTrafficForEveryHeading) {
    const CityLayout layout(city_test::GameScenePlan());
    const Roadside roadside(layout);
    const CityPlan& plan = layout.plan();
    struct Case {
        glm::vec2 at, heading;
    };
    // Lanes of the street x = 160 (both ways) and of the street z = 80 (both ways).
    const Case cases[] = {{{158, 40}, {0, 1}}, {{162, 40}, {0, -1}}, {{120, 82}, {1, 0}}, {{120, 78}, {-1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "heading " << c.heading.x << "," << c.heading.y);
        const auto spot = roadside.KerbSpot(c.at, c.heading, 0.7f);
        ASSERT_TRUE(spot.has_value());
        EXPECT_GE(roadside.PavementAt(*spot), 0);
        EXPECT_FALSE(layout.OnAsphalt(*spot));
        // Left of the driver, at the kerb plus the setback from the street's centre line.
        const glm::vec2 centre = c.heading.x != 0.0f ? glm::vec2(c.at.x, 80.0f) : glm::vec2(160.0f, c.at.y);
        EXPECT_NEAR(glm::dot(*spot - centre, Roadside::LeftOf(c.heading)), plan.HalfRoad() + CityPlan::kKerb + 0.7f, 1e-3f);
        EXPECT_NEAR(glm::dot(*spot - c.at, c.heading), 0.0f, 1e-3f) << "level with the point asked for";
    }
    EXPECT_FALSE(roadside.KerbSpot({120, 120}, {0, 1}, 0.7f)) << "inside a block there is no street";
    EXPECT_FALSE(roadside.KerbSpot({160, 80}, {0, 1}, 0.7f)) << "a junction square is no street piece";
    // The driveway into the car park at (200, 85.6) cuts the pavement north of the street z = 80:
    // traffic heading -x has that pavement on its right, traffic heading +x on its left.
    EXPECT_FALSE(roadside.KerbSpot({200, 82}, {1, 0}, 0.7f));
    EXPECT_TRUE(roadside.KerbSpot({200, 78}, {-1, 0}, 0.7f));
}

TEST(Roadside, AYawTurnsTheObjectsFrontToFaceTheWayAsked) {
    for (const glm::vec2 towards : {glm::vec2(0, 1), glm::vec2(1, 0), glm::vec2(0, -1), glm::vec2(-1, 0), glm::vec2(0.6f, -0.8f)}) {
        const float yaw = Roadside::YawFacing(towards) * 3.14159265f / 180.0f;
        // A positive yaw turns +Z toward +X: the front is (sin, cos).
        EXPECT_NEAR(std::sin(yaw), towards.x, 1e-4f);
        EXPECT_NEAR(std::cos(yaw), towards.y, 1e-4f);
    }
    EXPECT_EQ(Roadside::LeftOf({0, 1}), glm::vec2(-1, 0)) << "heading +Z, the left is -X";
}

TEST(Roadside, APostIsClearOnlyAwayFromTreesLampsAndHouses) {
    const CityLayout layout(city_test::GameScenePlan());
    const Roadside roadside(layout);
    ASSERT_FALSE(layout.trees().empty());
    ASSERT_FALSE(layout.lamps().empty());
    ASSERT_FALSE(layout.buildings().empty());
    EXPECT_FALSE(roadside.Clear(layout.trees()[0].position + glm::vec2(0.5f, 0.0f), 1.0f));
    EXPECT_FALSE(roadside.Clear(layout.lamps()[0].position, 1.0f));
    EXPECT_FALSE(roadside.Clear(layout.buildings()[0].centre, 1.0f));
    EXPECT_TRUE(roadside.Clear({120, 80}, 1.0f)) << "the middle of a street has none of them";
}
