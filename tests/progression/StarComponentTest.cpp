// The star row built from templates, and the editor tool that fills a layout's star record from
// the layout itself.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "progression/LevelGroupController.h"
#include "progression/StarComponent.h"
#include "progression/StarSystemInformationGiver.h"
#include "rules/ParkingHolder.h"
#include "rules/ParkingPoints.h"
#include "rules/ParkingPointsManager.h"
#include "tests/engine/prefs/LogLines.h"

using namespace Script::LicenseLevel;

TEST(StarComponent, BuildsNFilledStarsOfThreeAndRefusesOtherCounts) {
    engine::World world;
    // The star names set below are resolved as prefabs from this content folder, so it has to be
    // installed before SetStar is called.
    engine::Content::Install(world, ZEN_CONTENT_DIR);
    auto* row = world.CreateObject("Row")->AddComponent<StarComponent>();
    row->starFill = "Cone";      // any two prefabs tell the filled star from the empty one
    row->starEmpty = "Barrier";
    for (int n : {0, 2, 3}) {
        row->SetStar(n);
        // The count is the same for any accepted n, since empty places are filled with the other
        // prefab. Fatal because the loop below indexes the row.
        ASSERT_EQ(row->Stars().size(), 3u) << n;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(row->Stars()[i]->name(), i < n ? "Cone" : "Barrier") << n << " star " << i;
        world.Step(0.02f);  // the row it replaced goes at the end of the frame
        // Three children and not six: the old stars must really leave the row, not just the list
        // that Stars returns.
        EXPECT_EQ(row->transform().children().size(), 3u);
    }
    for (int n : {-1, 4}) {
        // A new log for each count, so the comparison sees the error of this call alone.
        LogLines log;
        row->SetStar(n);
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"Only 3 stars can be added"}) << n;
        EXPECT_EQ(row->Stars().size(), 3u) << "the row stays as it was";
    }
}

TEST(StarSystemInformationGiver, SetStarSystemInformationReadsTheLayoutsNumberAndFirstGroupsBays) {
    engine::World world;
    engine::GameObject* layout = world.CreateObject("Layout");
    auto* group = layout->AddComponent<LevelGroupController>();
    group->myLevelIndex = 7;
    auto* holder = layout->AddComponent<Script::TrafficRuleSystem::ParkingHolder>();
    auto* parking = world.CreateObject("Group")->AddComponent<Script::TrafficRuleSystem::ParkingPointsManager>();
    for (int i = 0; i < 2; ++i)
        parking->myParkingPoints.push_back(
            world.CreateObject("Bay")->AddComponent<Script::TrafficRuleSystem::ParkingPoints>());
    holder->myParking.push_back(parking);
    engine::GameObject* info = world.CreateObject("Stars");
    // The stars object must hang under the layout, because the giver finds the group controller
    // and the parking holder through its parents.
    info->transform().SetParent(&layout->transform());
    auto* giver = info->AddComponent<StarSystemInformationGiver>();
    ASSERT_TRUE(giver->SetStarSystemInformation());
    EXPECT_EQ(giver->id, 7);
    // Two bays were put in the first group, and that is the number taken.
    EXPECT_EQ(giver->numberOfParking, 2);

    // With no layout above it there is nothing to read, so the call returns false and logs one
    // error.
    auto* lone = world.CreateObject("Lone")->AddComponent<StarSystemInformationGiver>();
    LogLines log;
    EXPECT_FALSE(lone->SetStarSystemInformation());
    EXPECT_EQ(log.Errors().size(), 1u);
}
