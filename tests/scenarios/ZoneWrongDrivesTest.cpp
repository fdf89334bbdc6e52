// Every rule zone and route gate of every level of the game has a short drive that breaks it,
// and that drive fails with the zone's own text: the broken rule's name for a rule stretch, the
// stop line's text, the route's failure text for a gate, the game-over line a trigger volume
// logs (that family only logs; the level goes on), the countdown of a timed stop. The zones are
// read from the game scene itself, so a zone added to a layout without a wrong drive here fails
// the coverage test, and so does a zone kind this test does not know.
//
// A wrong drive is a route for the demo-drive autopilot (`zentaro sim --route`), most of them the
// level's own demonstration with one thing done wrong (an indicator left off, the brake not
// pressed, a stop line crossed against the light), the rest short drives of their own (over the
// limit, reverse gear on the road, into the cones, the wrong exit, forwards into a reverse bay).

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "tests/scenarios/LevelRoutes.h"
#include "tests/support/ZentaroRun.h"

namespace {

using namespace zentaro_test;
using namespace zentaro_test::levels;
using nlohmann::json;
namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// The zones of the game scene's layouts.

// Components of a layout that no drive can break: they show notices, end stretches, guide,
// park, open barriers, run lights, draw or collide.
const std::set<std::string> kNotZones = {"LevelGroupController",
                                         "ParkingHolder",
                                         "StarSystemInformationGiver",
                                         "DemoRoute",
                                         "TimeOfDay",
                                         "ParkingPointsManager",
                                         "ParkingPoints",
                                         "Checkpoints",
                                         "RulesManager",
                                         "RulesExitChecker",
                                         "RulesFullExitChecker",
                                         "Notification",
                                         "TrafficRulesWayPointManager",
                                         "WayPointHelper",
                                         "StateEvaluator",
                                         "BarrierState",
                                         "InteractiveBarrierStateCondition",
                                         "ObjectRotator",
                                         "TrafficLightVisualController",
                                         // The tutorial's hints and the road gear-help points only show hints.
                                         "PlayerGameManagerGamePlayHelperStarter",
                                         "PlayerGameManagerHelperNotificationSender",
                                         "HintNotificationSender",
                                         "PlayerGameManagerHelper",
                                         "CameraHelper",
                                         "MirrorHelper",
                                         "TrafficLightVisualControllerHelper",
                                         "GearHelperCondition",
                                         "AccelerationHelper",
                                         "BrakeHelperCondition",
                                         "SteeringHelperCondition",
                                         "SideLightHelperCondition",
                                         "ToggleCameraCondition",
                                         "ChildClass.HelperCondition.MirrorHelperCondition",
                                         "AccelerationHelperForTrafficCondition",
                                         "GearHelperPoint",
                                         "MeshRenderer",
                                         "BoxCollider",
                                         "SphereCollider",
                                         "Rigidbody"};

struct Zone {
    enum Kind { RuleStretch, StopLine, Gate, TriggerVolume, TimedStop };
    std::string key;    // "<object id>", or "<object id> <rule asset>" for one rule of a stretch
    std::string level;  // the level that plays the layout
    Kind kind = RuleStretch;
    std::string text;  // what breaking it reads (a timed stop: the first words of its countdown)
    glm::vec3 position{0.0f}, size{0.0f};  // of a gate's volume
};

struct LayoutWalk {
    const std::string& level;
    std::vector<Zone>& zones;
    std::vector<std::string>& unknown;
    std::vector<const json*> managers;  // rule managers of the ancestors, nearest last
    const json* route = nullptr;        // the route manager the gates below belong to
    glm::vec3 origin{0.0f};             // layouts place their objects without turning them

    void Walk(const json& o) {
        const std::string id = o.value("id", "");
        const glm::vec3 position = origin + (o.contains("position") ? Vec(o["position"]) : glm::vec3(0.0f));
        const json* manager = Component(o, "RulesManager");
        const json* routeHere = Component(o, "TrafficRulesWayPointManager");
        if (o.contains("components"))
            for (const json& c : o["components"]) {
                const std::string type = c.value("type", "");
                if (type == "RulesEnterChecker") {
                    const json* m = manager ? manager : managers.empty() ? nullptr : managers.back();
                    ASSERT_NE(m, nullptr) << id << " starts a stretch without a rule manager";
                    for (const json& rule : (*m)["setOfRulesToFollow"]) {
                        const json asset =
                            ReadJson(Content() / "assets" / (rule.get<std::string>() + ".json"));
                        zones.push_back({id + " " + rule.get<std::string>(), level, Zone::RuleStretch,
                                         asset["ruleName"].get<std::string>()});
                    }
                } else if (type == "BuildInRuleChecker") {
                    zones.push_back({id, level, Zone::StopLine, c["rulesToFollow"].get<std::string>()});
                } else if (type == "TrafficRuleWayPointCaller") {
                    ASSERT_NE(route, nullptr) << id << " is a gate outside a route";
                    const json* box = Component(o, "BoxCollider");
                    ASSERT_NE(box, nullptr) << id;
                    zones.push_back(
                        {id, level, Zone::Gate, route->value("gameFailedNotification", "Wrong Path Taken"),
                         position + Vec(box->value("center", json::array({0, 0, 0}))), Vec((*box)["size"])});
                } else if (type == "TriggerEnterStateHandler") {
                    zones.push_back({id, level, Zone::TriggerVolume, "game over in: " + RuntimeName(o)});
                } else if (type == "TriggerStayStateHandler") {
                    zones.push_back({id, level, Zone::TriggerVolume, "Game Over: " + RuntimeName(o)});
                } else if (type == "TriggerEnterHandler") {
                    zones.push_back({id, level, Zone::TriggerVolume, "Game Failed :" + RuntimeName(o)});
                } else if (type == "TriggerStayHandler") {
                    zones.push_back({id, level, Zone::TriggerVolume, "Game Over"});
                } else if (type == "TriggerCheckTimeHandler") {
                    zones.push_back({id, level, Zone::TimedStop, c.value("waitTimeMessage", "Wait Until")});
                } else if (!kNotZones.count(type)) {
                    unknown.push_back(level + ": " + id + " has a " + type);
                }
            }
        if (manager) managers.push_back(manager);
        const json* outer = route;
        if (routeHere) route = routeHere;
        const glm::vec3 outerOrigin = origin;
        origin = position;
        if (o.contains("children"))
            for (const json& child : o["children"]) Walk(child);
        origin = outerOrigin;
        route = outer;
        if (manager) managers.pop_back();
    }
};

// Every zone of every layout; `unknown` gets the components this test does not know.
std::vector<Zone> Zones(std::vector<std::string>& unknown) {
    std::vector<Zone> zones;
    const auto levels = LevelsByLayout();
    for (const json& o : Scene()["objects"]) {
        const json* group = Component(o, "LevelGroupController");
        if (!group) continue;
        const auto level = levels.find((*group)["myLevelIndex"].get<int>());
        EXPECT_NE(level, levels.end()) << o["id"] << " is no level's layout";
        if (level == levels.end()) continue;
        LayoutWalk walk{level->second, zones, unknown, {}, nullptr, glm::vec3(0.0f)};
        walk.Walk(o);
    }
    return zones;
}

const Zone* FindZone(const std::vector<Zone>& zones, const std::string& key) {
    for (const Zone& z : zones)
        if (z.key == key) return &z;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The wrong drives.

struct WrongDrive {
    const char* name;
    const char* level;
    std::vector<std::string> breaks;  // the zones it breaks (keys of Zone)
    std::function<json(const json& demo)> route;
    int continues = 0;       // continues from the checkpoint after a failure
    double seconds = 120.0;  // at most (a failure ends the run)
};

void PrintTo(const WrongDrive& drive, std::ostream* out) {
    *out << drive.name;
}

const std::vector<WrongDrive>& WrongDrives() {
    static const std::vector<WrongDrive> drives = {
        // Practice Ground: the driving ground.
        {"PracticeGroundOverTheLimit",
         "Practice Ground",
         {"og.groundEnter rules/SpeedLimit20"},
         [](const json& d) { return AtLeast(d, 30); }},
        {"PracticeGroundInReverseGear",
         "Practice Ground",
         {"og.groundEnter rules/NoReverseOnRoad"},
         [](const json&) {
             return Cat({P(24, 16, 15), P(24, 34, 4, "Reverse"), P(24, 31, 4), P(24, 30, 0, "Park")});
         }},
        {"PracticeGroundIntoTheCones",
         "Practice Ground",
         {"og.conesEnter rules/NoObstacleHit"},
         [](const json&) {
             return Cat(
                 {P(24, 16, 15), P(24, 23, 12), P(26.7f, 30, 12), P(26.7f, 36, 12), P(24, 44, 0, "Park")});
         }},
        {"PracticeGroundWithoutTheBrake",
         "Practice Ground",
         {"og.brakeEnter rules/ApplyBrake"},
         [](const json& d) { return Without(d, "Brake"); }},

        // Market Road: through the market, left at the junction.
        {"MarketRoadOverTheLimit",
         "Market Road",
         {"mr.roadEnter rules/SpeedLimit30"},
         [](const json&) {
             // Through the market at its limit, then faster than the road's limit after it.
             return Cat({P(158, 14, 8, "Reverse"), P(158, -6, 24, "Forward"), P(158, 46, 24),
                         P(158, 48, 45, "SignalLeft"), P(158, 95, 45), P(158, 110, 0, "Park")});
         }},
        {"MarketRoadInReverseGear",
         "Market Road",
         {"mr.roadEnter rules/NoReverseOnRoad"},
         [](const json&) {
             return Cat({P(158, 14, 12), P(158, 57, 4, "Reverse"), P(158, 54, 4), P(158, 53, 0, "Park")});
         }},
        {"MarketRoadInReverseGearInTheMarket",
         "Market Road",
         {"mr.slowEnter rules/NoReverseOnRoad"},
         [](const json&) {
             return Cat({P(158, 14, 12), P(158, 40, 4, "Reverse"), P(158, 37, 4), P(158, 36, 0, "Park")});
         }},
        {"MarketRoadInTheOncomingLane",
         "Market Road",
         {"mr.wrongLane rules/WrongPath"},
         [](const json&) {
             return Cat(
                 {P(158, 14, 12), P(158, 20, 12), P(162, 28, 12), P(162, 40, 12), P(162, 44, 0, "Park")});
         }},
        // Through the market above its own limit (25), under the road's (30): a run-up from the
        // junction behind.
        {"MarketRoadFastInTheMarket",
         "Market Road",
         {"mr.slowEnter rules/SpeedLimit25"},
         [](const json&) {
             return Cat({P(158, 14, 8, "Reverse"), P(158, -6, 28, "Forward"), P(158, 52, 28),
                         P(158, 58, 0, "Park")});
         },
         0,
         30},
        {"MarketRoadWithoutTheLeftIndicator",
         "Market Road",
         {"mr.leftEnter rules/LeftIndicator"},
         [](const json& d) { return Without(d, "SignalLeft"); }},

        // Ring Road: checkpoint, traffic light, right at the junction, reverse into a bay.
        {"RingRoadOverTheLimit",
         "Ring Road",
         {"rr.roadEnter rules/SpeedLimit30"},
         [](const json&) {
             return Cat({P(158, 94, 45), P(158, 130, 45, "SignalRight"), P(158, 240, 0, "Park")});
         }},
        {"RingRoadInReverseGear",
         "Ring Road",
         {"rr.roadEnter rules/NoReverseOnRoad"},
         [](const json&) {
             return Cat({P(158, 94, 12), P(158, 106, 4, "Reverse"), P(158, 103, 4), P(158, 102, 0, "Park")});
         }},
        {"RingRoadAgainstTheLight",
         "Ring Road",
         {"rr.lightZone"},
         [](const json& d) {
             return Swap(d, "WaitForGreen", "RunTheLight", {{"seconds", 1}});
         }},
        {"RingRoadWithoutTheRightIndicator",
         "Ring Road",
         {"rr.rightEnter rules/RightIndicator"},
         [](const json& d) { return Without(d, "SignalRight"); }},
        {"RingRoadStraightOnAtTheJunction",
         "Ring Road",
         {"rr.gateNorth"},
         [](const json& d) {
             return Cat({Before(d, Does("WaitForGreen"), true), P(158, 154, 12), P(158, 185, 12),
                         P(158, 200, 0, "Park")});
         }},
        // (The right-turn stretch still wants the right indicator.)
        {"RingRoadLeftAtTheJunction",
         "Ring Road",
         {"rr.gateWest"},
         [](const json& d) {
             return Cat({Before(d, Does("WaitForGreen"), true), P(158, 152, 10), Arc(152, 152, 6, 0, 90, 8),
                         P(146, 158, 10), P(138, 158, 0, "Park")});
         }},
        // Into the road after the junction without the first gate: up the oncoming lane.
        {"RingRoadIntoTheJunctionOnTheWrongSide",
         "Ring Road",
         {"rr.gateEast"},
         [](const json&) {
             return Cat({P(158, 94, 20), P(158, 104, 15), P(162, 114, 15), P(162, 134, 15, "SignalRight"),
                         P(162, 150, 12, "WaitForGreen", Light()), P(162, 154, 12),
                         Arc(170, 154, 8, 180, 90, 10), P(180, 162, 10), P(186, 162, 0, "Park")});
         }},
        // Back through the first gate: a U-turn in the junction (reversing on the checked road
        // would break the gear rule first, also after a continue from the checkpoint, whose
        // stretch judges the car again), then down the other lane.
        {"RingRoadBackThroughTheFirstGate",
         "Ring Road",
         {"rr.gateIn"},
         [](const json& d) {
             return Cat({Before(d, Does("WaitForGreen"), true), P(158, 154, 10), Arc(164, 154, 6, 180, 0, 8),
                         P(169, 151, 8), P(165, 147, 8), P(160.5f, 143, 8), P(160.5f, 136, 0, "Park")});
         }},
        {"RingRoadForwardsIntoTheReverseBay",
         "Ring Road",
         {"rr.reverseEnter rules/ReverseGear"},
         [](const json& d) {
             return Cat({UpToLast(d, Does("SignalOff")), P(200, 125, 8), Arc(205, 125, 5, 180, 270, 6),
                         P(207, 120, 5), P(208.5f, 120, 0, "Park")});
         }},

        // Old City: a check post with a timed stop at a barrier, left at the junction.
        {"OldCityOverTheLimit",
         "Old City",
         {"oc.roadEnter rules/SpeedLimit20"},
         [](const json&) {
             return Cat({P(238, 12, 30), P(238, 60, 0, "Park")});
         }},
        {"OldCityInReverseGear",
         "Old City",
         {"oc.roadEnter rules/NoReverseOnRoad"},
         [](const json&) {
             return Cat({P(238, 12, 12), P(238, 31, 4, "Reverse"), P(238, 28, 4), P(238, 27, 0, "Park")});
         }},
        // Into the closed barrier: touching it is hitting an obstacle.
        {"OldCityIntoTheClosedBarrier",
         "Old City",
         {"oc.roadEnter rules/NoObstacleHit"},
         [](const json&) {
             return Cat({P(238, 12, 12), P(238, 26, 8), P(238, 44, 0, "Park")});
         },
         0,
         40},
        // Creeping up to the barrier instead of standing: the countdown runs, the stop rule fails.
        {"OldCityRollsUpToTheBarrier",
         "Old City",
         {"oc.stopEnter rules/StopCompletely", "oc.wait"},
         [](const json&) {
             return Cat({P(238, 12, 12), P(238, 26, 4), P(238, 37.5f, 0, "Park")});
         }},
        {"OldCityWithoutTheLeftIndicator",
         "Old City",
         {"oc.leftEnter rules/LeftIndicator"},
         [](const json& d) { return Without(d, "SignalLeft"); }},

        // Final: every kind of zone.
        {"FinalOverTheLimit",
         "Final",
         {"fn.roadEnter rules/SpeedLimit30"},
         [](const json& d) {
             return Cat({Before(d, At(140, 82)), P(140, 82, 45), P(172, 82, 45, "SignalLeft"),
                         P(236, 82, 0, "Park")});
         }},
        {"FinalInReverseGear",
         "Final",
         {"fn.roadEnter rules/NoReverseOnRoad"},
         [](const json&) {
             return Cat({P(78, 12, 12), P(78, 30, 4, "Reverse"), P(78, 27, 4), P(78, 26, 0, "Park")});
         }},
        {"FinalIntoTheCones",
         "Final",
         {"fn.conesEnter rules/NoObstacleHit"},
         [](const json&) {
             return Cat({P(78, 12, 15), P(78, 20, 12), P(80.2f, 27, 12), P(80.2f, 33, 12), P(78, 40, 12),
                         P(78, 44, 0, "Park")});
         }},
        {"FinalWithoutTheBrake",
         "Final",
         {"fn.brakeEnter rules/ApplyBrake"},
         [](const json& d) { return Without(d, "Brake"); }},
        {"FinalWithoutTheRightIndicator",
         "Final",
         {"fn.rightEnter rules/RightIndicator"},
         [](const json& d) { return Without(d, "SignalRight"); }},
        {"FinalAgainstTheLight",
         "Final",
         {"fn.lightZone"},
         [](const json& d) {
             return Swap(d, "WaitForGreen", "RunTheLight", {{"seconds", 1}});
         }},
        {"FinalStraightOnAtTheJunction",
         "Final",
         {"fn.gateNorth"},
         [](const json& d) {
             return Cat({Before(d, Does("WaitForGreen"), true), P(78, 74, 12), P(78, 100, 12),
                         P(78, 110, 0, "Park")});
         }},
        {"FinalLeftAtTheJunction",
         "Final",
         {"fn.gateWest"},
         [](const json& d) {
             return Cat({Before(d, Does("WaitForGreen"), true), P(78, 72, 10), Arc(72, 72, 6, 0, 90, 8),
                         P(66, 78, 10), P(58, 78, 0, "Park")});
         }},
        {"FinalIntoTheJunctionOnTheWrongSide",
         "Final",
         {"fn.gateEast"},
         [](const json&) {
             return Cat({P(78, 12, 20), P(78, 18, 15), P(78, 41, 15, "Brake"), P(82, 52, 12, "SignalRight"),
                         P(82, 66, 12, "WaitForGreen", Light()), P(82, 74, 10), Arc(90, 74, 8, 180, 90, 10),
                         P(96, 82, 10), P(102, 82, 0, "Park")});
         }},
        // Back through the first gate from the north: the course to the car park, out of it by
        // its north gate, round the block to the junction and down the first street on the wrong
        // side (the only way back that no other gate closes).
        {"FinalBackDownTheFirstStreet",
         "Final",
         {"fn.gateIn"},
         [](const json& d) {
             return Cat({Before(d, Does("Reverse")), P(200, 146, 15), P(200, 150, 10),
                         Arc(194, 150, 6, 0, 90, 8), P(174, 158, 15), P(168, 158, 10),
                         Arc(168, 152, 6, 90, 180, 8), P(162, 140, 20), P(162, 90, 10), P(162, 86, 10),
                         Arc(156, 86, 6, 0, -90, 8), P(146, 78, 20), P(110, 78, 15, "SignalRight"),
                         P(92, 78, 8, "WaitForGreen", Light()), Arc(84, 72, 6, 90, 180, 8), P(78, 62, 10),
                         P(78, 50, 0, "Park")});
         },
         0,
         240},
        {"FinalIntoTheClosedBarrier",
         "Final",
         {"fn.roadEnter rules/NoObstacleHit"},
         [](const json& d) {
             return Cat({Before(d, At(122, 82)), P(122, 82, 8), P(138, 82, 0, "Park")});
         }},
        {"FinalRollsUpToTheBarrier",
         "Final",
         {"fn.stopEnter rules/StopCompletely", "fn.wait"},
         [](const json& d) {
             return Cat({Before(d, At(122, 82)), P(122, 82, 4), P(132.3f, 82, 0, "Park")});
         }},
        {"FinalWithoutTheLeftIndicator",
         "Final",
         {"fn.leftEnter rules/LeftIndicator"},
         [](const json& d) { return Without(d, "SignalLeft"); }},
        {"FinalForwardsIntoTheReverseBay",
         "Final",
         {"fn.reverseEnter rules/ReverseGear"},
         [](const json& d) {
             return Cat({UpToLast(d, Does("SignalOff")), P(200, 106, 8), Arc(194, 106, 6, 0, 90, 6),
                         P(193, 112, 5), P(191.5f, 112, 0, "Park")});
         },
         0,
         200},
    };
    return drives;
}

// ---------------------------------------------------------------------------------------------

class ZoneWrongDrive : public ::testing::TestWithParam<WrongDrive> {};

TEST_P(ZoneWrongDrive, FailsWithTheZonesOwnText) {
    const WrongDrive& drive = GetParam();
    std::vector<std::string> unknown;
    const std::vector<Zone> zones = Zones(unknown);
    const SimRun run =
        DriveRoute(drive.level, drive.route(Demo(drive.level)), drive.seconds, drive.continues, drive.name);
    ASSERT_EQ(run.result.code, 0) << run.result.out;
    ASSERT_TRUE(run.report.is_object()) << run.result.out;
    const json& report = run.report;
    const std::vector<std::string> violations = Violations(report);
    for (const std::string& key : drive.breaks) {
        SCOPED_TRACE(key);
        const Zone* zone = FindZone(zones, key);
        ASSERT_NE(zone, nullptr) << "the game scene has no such zone";
        EXPECT_EQ(zone->level, drive.level);
        switch (zone->kind) {
            case Zone::RuleStretch:
            case Zone::StopLine:
            case Zone::Gate: {
                EXPECT_EQ(report["outcome"], "failed") << report.dump(1);
                EXPECT_EQ(report["violation"], zone->text) << report.dump(1);
                EXPECT_EQ(report["stars"], 0);
                // Nothing else was broken first (a run that continues broke one thing before).
                ASSERT_FALSE(violations.empty());
                EXPECT_EQ(violations.front() == zone->text, drive.continues == 0) << report.dump(1);
                EXPECT_EQ(violations.back(), zone->text);
                if (zone->kind == Zone::Gate) {
                    // The car stopped where it failed: at that gate, not at another of its number.
                    const glm::vec3 car = Vec(report["car"]["position"]);
                    const glm::vec3 reach = zone->size * 0.5f + glm::vec3(2.5f);
                    EXPECT_LE(std::abs(car.x - zone->position.x), reach.x) << report["car"].dump();
                    EXPECT_LE(std::abs(car.z - zone->position.z), reach.z) << report["car"].dump();
                }
                break;
            }
            case Zone::TriggerVolume:
                // That family only logs its game over; the level goes on.
                ASSERT_FALSE(run.gameOvers.empty()) << run.result.out;
                EXPECT_EQ(run.gameOvers.front(), zone->text);
                EXPECT_TRUE(report["violation"].is_null()) << report.dump(1);
                break;
            case Zone::TimedStop: {
                bool counted = false;
                for (const json& e : report["events"])
                    if (e["kind"] == "timedNotice" &&
                        e["text"].get<std::string>().rfind(zone->text + " ", 0) == 0)
                        counted = true;
                EXPECT_TRUE(counted) << "the countdown did not start\n" << report.dump(1);
                break;
            }
        }
    }
    if (drive.continues > 0) {
        int accepted = 0;
        for (const json& e : report["events"]) accepted += e["kind"] == "continue" && e["accepted"] == true;
        EXPECT_EQ(accepted, drive.continues) << report.dump(1);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryZone, ZoneWrongDrive, ::testing::ValuesIn(WrongDrives()),
                         [](const ::testing::TestParamInfo<WrongDrive>& info) {
                             return std::string(info.param.name);
                         });

TEST(ZoneWrongDrives, EveryZoneOfEveryLayoutHasAWrongDriveAndEveryDriveBreaksAZoneOfItsLevel) {
    std::vector<std::string> unknown;
    const std::vector<Zone> zones = Zones(unknown);
    EXPECT_TRUE(unknown.empty())
        << "a zone kind without wrong drives (or a component this test should list as "
           "breaking nothing): "
        << unknown.front();
    std::set<std::string> broken;
    for (const WrongDrive& drive : WrongDrives())
        for (const std::string& key : drive.breaks) {
            broken.insert(key);
            const Zone* zone = FindZone(zones, key);
            EXPECT_NE(zone, nullptr) << drive.name << " breaks '" << key
                                     << "', which the game scene does not have";
            if (zone) {
                EXPECT_EQ(zone->level, drive.level) << drive.name;
            }
        }
    std::set<std::string> levels;
    for (const Zone& zone : zones) {
        levels.insert(zone.level);
        EXPECT_TRUE(broken.count(zone.key)) << "no wrong drive breaks " << zone.key << " of " << zone.level;
    }
    // A tutorial level fails nothing: it teaches through its hints.
    std::size_t judged = 0;
    const json state = ReadJson(Content() / "assets" / "levels" / "Delhi.json");
    for (const json& id : state["levelInfos"])
        judged += !ReadJson(Content() / "assets" / (id.get<std::string>() + ".json")).value("isTutorialLevel", false);
    EXPECT_EQ(levels.size(), judged) << "every level but the tutorial has zones";
}

}  // namespace
