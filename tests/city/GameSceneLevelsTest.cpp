// The game scene's levels of the state "Delhi": every layout is complete, the layouts together use
// every rule kind and zone family, and every demo drive passes with three stars on the road without
// a fault of any zone. (The drives that break each zone are the scenario tests'
// ZoneWrongDrivesTest.)
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <set>

#include "LevelDrive.h"
#include "city/RoadNetwork.h"
#include "progression/CheckPointManager.h"
#include "progression/LevelGroupController.h"
#include "progression/StarSystemHandler.h"
#include "progression/StarSystemInformationGiver.h"
#include "progression/VehicleSpawnPoint.h"
#include "rules/ParkingHolder.h"
#include "rules/ParkingPointsManager.h"
#include "rules/PlayerGameManager.h"
#include "tests/engine/prefs/LogLines.h"

using namespace city_test;
using Script::LicenseLevel::LevelCatalogue;

namespace {

// The length of this list is what the number of levels in the catalogue is compared with, so a new
// level needs an entry here too.
const char* const kLevels[] = {"Open Ground", "Practice Ground", "Market Road", "Ring Road", "Old City", "Final"};

// The level's layout object (active or not).
engine::GameObject* Layout(engine::World& world, int levelIndex) {
    // The argument true takes in inactive objects. It is needed because only the chosen level's
    // layout is active, and the others would not be found otherwise.
    for (auto* g : world.FindObjectsOfType<Script::LicenseLevel::LevelGroupController>(true))
        if (g->MyLevelIndex() == levelIndex) return &g->gameObject();
    return nullptr;
}

}  // namespace

// One loaded world is enough for checking all the levels, since the layouts that were not chosen
// are there too, only inactive.
TEST(GameScene, EveryLevelHasItsLayoutSpawnPointRouteAndStarThresholds) {
    LevelDrive d;
    d.Load("Practice Ground");
    engine::World& world = *d.world;
    world.Step(LevelDrive::kFrame);  // the level setter builds the chosen layout on the first frame
    auto state = LevelCatalogue::FindState("Delhi");
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(state->levelInfos.size(), std::size(kLevels));
    const auto* stars = world.FindObjectOfType<Script::LicenseLevel::StarSystemHandler>(true);
    ASSERT_NE(stars, nullptr);
    const city::CityLayout* city = world.FindObjectOfType<city::RoadNetwork>()->layout();
    ASSERT_NE(city, nullptr);
    std::set<int> indices;
    for (const auto& level : state->levelInfos) {
        SCOPED_TRACE(level->levelName);
        // insert() reports false for a value that is already in the set, so two levels with the
        // same index fail here.
        EXPECT_TRUE(indices.insert(level->levelIndex).second);
        engine::GameObject* layout = Layout(world, level->levelIndex);
        ASSERT_NE(layout, nullptr);
        // Index 1 belongs to Practice Ground, the level loaded above. Loading another one means
        // changing this number.
        EXPECT_EQ(layout->activeSelf(), level->levelIndex == 1);  // only the chosen level is built

        // A tutorial is passed through its hints (tests/hints), not driven along a route to a bay.
        const auto* route = layout->GetComponent<DemoRoute>();
        // Open Ground is the only level allowed to be a tutorial. The `continue` skips the checks
        // for a route, stars, parking and a spawn point, which do not apply to it.
        if (level->isTutorialLevel) {
            EXPECT_EQ(route, nullptr);
            EXPECT_EQ(layout->GetComponent<Script::TrafficRuleSystem::ParkingHolder>(), nullptr);
            EXPECT_EQ(level->levelName, "Open Ground");
            continue;
        }
        ASSERT_NE(route, nullptr);
        EXPECT_TRUE(route->Problems().empty()) << route->Problems().front();

        const auto* giver = layout->GetComponent<Script::LicenseLevel::StarSystemInformationGiver>();
        ASSERT_NE(giver, nullptr);
        EXPECT_EQ(giver->id, level->levelIndex);
        // The three values must fall strictly from x to z: 60, 40, 20 would pass, while 60, 60, 20
        // would not.
        EXPECT_GT(giver->timerFrame.x, giver->timerFrame.y);
        EXPECT_GT(giver->timerFrame.y, giver->timerFrame.z);
        // It is not enough that the layout has this component: the handler's own list must refer
        // to this very object, compared by address.
        EXPECT_TRUE(std::any_of(stars->starSystemInformation.begin(), stars->starSystemInformation.end(),
                                [&](const auto& r) { return r.Get() == giver; }));

        const auto* holder = layout->GetComponent<Script::TrafficRuleSystem::ParkingHolder>();
        ASSERT_NE(holder, nullptr);
        // The list and its first entry are both made certain here, as the line below follows that
        // entry.
        ASSERT_FALSE(holder->myParking.empty());
        ASSERT_TRUE(holder->myParking[0]);
        // Only the first entry of myParking counts here. Adding a parking point to it without
        // raising numberOfParking breaks this check.
        EXPECT_EQ(giver->numberOfParking, static_cast<int>(holder->myParking[0]->MyParkingPoints().size()));

        int spawns = 0;
        for (auto* p : world.FindObjectsOfType<Script::LicenseLevel::VehicleSpawnPoint>(true)) {
            // The search covers the spawn points of all the levels, and the id picks out this
            // level's. They are counted because a second one with the same id is as wrong as none.
            if (p->id != level->levelIndex) continue;
            ++spawns;
            const glm::vec3 at = p->transform().position();
            // The plan is flat, so the height is dropped: world x and z become the x and y of the
            // map point.
            EXPECT_TRUE(city->OnAsphalt({at.x, at.z}));
            EXPECT_TRUE(p->gameObject().CompareTag("SpawnPoint"));
            // The route starts where the car does.
            EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(route->WorldPosition(0).x, route->WorldPosition(0).z)),
                      0.5f);
        }
        EXPECT_EQ(spawns, 1);
    }
    EXPECT_EQ(state->levelInfos.back()->levelName, "Final");
}

// The scene file is read as plain JSON and no world is built, so the contents of all the layouts
// can be gathered in one pass.
TEST(GameScene, TheLayoutsTogetherUseEveryRuleKindAndZoneFamily) {
    std::ifstream in(std::string(ZEN_CONTENT_DIR) + "/scenes/gameScene.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    std::set<std::string> components, prefabs, rules;
    // It is a std::function because it calls itself for the children. `inLayout` tells whether a
    // parent belongs to a level's layout.
    std::function<void(const nlohmann::json&, bool)> walk = [&](const nlohmann::json& o, bool inLayout) {
        bool layout = inLayout;
        for (const auto& c : o.value("components", nlohmann::json::array()))
            if (c.value("type", "") == "LevelGroupController") layout = true;
        // Outside a layout nothing is recorded and the search only goes deeper, so a component or
        // prefab in the rest of the scene cannot stand in for one that the levels lack.
        if (!layout) {
            for (const auto& child : o.value("children", nlohmann::json::array())) walk(child, false);
            return;
        }
        if (o.contains("prefab")) prefabs.insert(o["prefab"].get<std::string>());
        for (const auto& c : o.value("components", nlohmann::json::array())) {
            components.insert(c.value("type", ""));
            // A component lists its rules by asset name, and the kind of a rule is known only from
            // that asset's own file. A name without a file makes the parse throw, which fails the
            // test.
            for (const auto& r : c.value("setOfRulesToFollow", nlohmann::json::array())) {
                std::ifstream asset(std::string(ZEN_CONTENT_DIR) + "/assets/" + r.get<std::string>() + ".json");
                const nlohmann::json rule = nlohmann::json::parse(asset);
                std::string kind = rule["type"].get<std::string>();
                // Two kinds are split by their setting, because one type covers two different
                // rules: a SideLightRule with sideLightCheck 0 is recorded as
                // "SideLightRule:left", with another value as "SideLightRule:right". GearRule is
                // split the same way on the next line.
                if (kind == "SideLightRule") kind += rule["sideLightCheck"] == 0 ? ":left" : ":right";
                if (kind == "GearRule") kind += rule["conditionToBeCorrect"] == true ? ":must" : ":mustNot";
                rules.insert(kind);
            }
        }
        for (const auto& child : o.value("children", nlohmann::json::array())) walk(child, true);
    };
    for (const auto& o : scene["objects"]) walk(o, false);

    // (The trigger-handler family only logs a game over and fails nothing, so no level uses it: a
    // stretch a level judges is a rule zone.)
    for (const char* c : {"RulesManager", "RulesEnterChecker", "RulesExitChecker", "BuildInRuleChecker",
                          "TriggerCheckTimeHandler", "TrafficRulesWayPointManager", "TrafficRuleWayPointCaller", "WayPointHelper", "Notification",
                          "ParkingHolder", "ParkingPointsManager", "StateEvaluator", "BarrierState",
                          "InteractiveBarrierStateCondition", "StarSystemInformationGiver", "DemoRoute"})
        EXPECT_TRUE(components.count(c)) << c;
    // Forward and reverse bays, a checkpoint bay, lights, barriers and cones.
    for (const char* p : {"ParkingBay", "ReverseParkingBay", "CheckpointBay", "TrafficLight", "Barrier", "Cone"})
        EXPECT_TRUE(prefabs.count(p)) << p;
    // The names must match the ones put together in the walk, suffix included: a plain "GearRule"
    // is never recorded.
    for (const char* r : {"SpeedRule", "GearRule:mustNot", "GearRule:must", "BrakeRule", "SideLightRule:left",
                          "SideLightRule:right", "OutOfBoundRule", "WrongPathRule"})
        EXPECT_TRUE(rules.count(r)) << r;
}

// The drives are judged by the game's own result and also measured from outside, so a car that
// leaves the road or comes close to the limit fails even if the level calls it a success.
TEST(GameScene, EveryDemoDrivePassesWithThreeStarsOnTheRoadAndUnderTheLimits) {
    struct Case {
        const char* level;
        int speedLimit;  // km/h, of every stretch of the level
        bool passesCheckpoint;
    };
    const Case cases[] = {
        {"Practice Ground", 20, false}, {"Market Road", 30, false}, {"Ring Road", 30, true},
        {"Old City", 20, true},     {"Final", 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // A new drive for each level, so that no checkpoint, star or speed is carried over.
        LevelDrive d;
        d.Load(c.level);
        d.UseAutopilot();
        const city::CityLayout* city = d.world->FindObjectOfType<city::RoadNetwork>()->layout();
        ASSERT_NE(city, nullptr);
        const auto* telemetry = d.car->GetComponent<Script::TrafficRuleSystem::PlayerGameManager>();
        ASSERT_NE(telemetry, nullptr);
        int fastest = 0;
        bool onAsphalt = true;
        LogLines log;  // the trigger volumes only log their game overs
        // The callback only gathers values, and the checks follow after the run. One bad stretch
        // thus gives one failure per level.
        const LevelResult r = d.Run(240.0, [&] {
            fastest = std::max(fastest, telemetry->CurrentSpeed());
            const glm::vec3 p = d.car->transform().position();
            if (!city->OnAsphalt({p.x, p.z})) onAsphalt = false;
        });
        EXPECT_EQ(r.outcome, "success") << r.violation;
        EXPECT_EQ(r.stars, 3) << "finishing time " << r.time;
        EXPECT_TRUE(onAsphalt);
        // The drive has to keep 3 km/h in hand: at most 17 where the limit is 20, and 27 where it
        // is 30.
        EXPECT_LE(fastest, c.speedLimit - 3);
        const auto* checkpoints = d.world->FindObjectOfType<Script::LicenseLevel::CheckPointManager>();
        ASSERT_NE(checkpoints, nullptr);
        // This is checked both ways: a level without a checkpoint bay must not end with a
        // checkpoint either.
        EXPECT_EQ(checkpoints->HasCheckPoint(), c.passesCheckpoint);
        // With 0 as the position, rfind looks only at the very start, so a notice fails when it
        // begins with FAILED but not when the word comes later.
        for (const std::string& n : r.notices) EXPECT_EQ(n.rfind("FAILED", 0), std::string::npos) << n;
        // Any error logged during the run fails the level, even when the drive itself ended in
        // success.
        for (const std::string& e : log.Errors()) ADD_FAILURE() << "logged: " << e;
    }
}

// Results are copied out of the loop because each run has its own world, which is gone when the
// pass ends.
TEST(GameScene, TheSameDemoDriveGivesTheSameResult) {
    LevelResult runs[2];
    glm::vec3 ends[2];
    for (int i = 0; i < 2; ++i) {
        LevelDrive d;
        d.Load("Ring Road");
        d.UseAutopilot();
        runs[i] = d.Run(240.0);
        ends[i] = d.car->transform().position();
    }
    // Two runs that failed in the same way would also be equal, so the comparison counts only
    // after a success.
    ASSERT_EQ(runs[0].outcome, "success");
    // Times and positions are compared exactly, without a tolerance: the steps are of fixed
    // length, so the smallest difference means that something in the drive depends on more than
    // its input.
    EXPECT_EQ(runs[0].time, runs[1].time);
    EXPECT_EQ(runs[0].seconds, runs[1].seconds);
    EXPECT_EQ(ends[0], ends[1]);
    EXPECT_EQ(runs[0].notices, runs[1].notices);
}
