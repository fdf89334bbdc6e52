// Route gates and guidance markers: a junction with a wrong exit, gates sharing a number,
// reversing through a passed gate, the violation road of the route, reset to checkpoint, and the
// markers' show / hide / reset.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/Reflection.h"
#include "rules/ParkingPlacementCalculator.h"
#include "rules/ParkingPoints.h"
#include "rules/TrafficRuleWayPointCaller.h"
#include "rules/TrafficRulesWayPointManager.h"
#include "rules/WayPointHelper.h"
#include "tests/rules/RuleLevelScene.h"

namespace {

using namespace Script::TrafficRuleSystem;

// Drives a car through numbered gate volumes and checks what the route makes of each entry: which
// gates open or close, which notices and outcome events appear and in what order, and what a reset
// restores. The fixture creates one manager, and its helpers register gates with that manager. A
// test then moves the car and compares the recorded road with the expected entries. Recording
// usually starts after the setup moves, so their notices stay out of exact comparisons. The later
// tests do the same for guidance markers, without a route manager, and finally read all these
// components from JSON.
class WayPointTest : public rule_zone_test::RuleLevelScene {
protected:
    WayPointTest() {
        route = world.CreateObject("Route")->AddComponent<TrafficRulesWayPointManager>();
        route->ruleExplainNotification = "Follow the arrows";
    }

    // Builds a gate volume and appends it to the route's list, so the order of calls is the order
    // in which gates sharing a number are judged.
    TrafficRuleWayPointCaller* Gate(const std::string& name, int id, const glm::vec3& at, bool open) {
        auto* g = Volume(name, at)->AddComponent<TrafficRuleWayPointCaller>();
        g->id = id;
        // The current and the default state start out equal, so a reset can be checked against the
        // state each gate was created with.
        g->isAvailable = g->defaultState = open;
        g->triggerTag = "Player";
        route->trafficRuleWayPointCallers.push_back(g);
        return g;
    }

    // A junction: the approach gate 1 opens the right exit (gate 2); the wrong exit is gate 3.
    void Junction() {
        approach = Gate("Approach", 1, kApproach, true);
        rightExit = Gate("RightExit", 2, kRightExit, false);
        wrongExit = Gate("WrongExit", 3, kWrongExit, false);
        // The wrong exit is left out of this list, so it stays closed after the approach is passed
        // and entering it is a violation.
        approach->trafficRuleWayPointCallerToOpen = {rightExit};
    }

    static constexpr glm::vec3 kApproach{0, 0, 0};
    static constexpr glm::vec3 kRightExit{20, 0, 20};
    static constexpr glm::vec3 kWrongExit{-20, 0, 20};
    TrafficRulesWayPointManager* route = nullptr;
    // The three gate pointers stay null until Junction() runs; a test that builds its own gates
    // must not use them.
    TrafficRuleWayPointCaller* approach = nullptr;
    TrafficRuleWayPointCaller* rightExit = nullptr;
    TrafficRuleWayPointCaller* wrongExit = nullptr;
};

TEST_F(WayPointTest, TheRightExitIsFollowedAndTheGatesCloseBehindTheCar) {
    Junction();
    RecordRoad();
    int followed = 0;
    route->onRuleFollowed.AddListener([&] { ++followed; });
    PlaceCar(kApproach);
    // The successor opens on entry, while the car still stands in the approach gate, so it is open
    // before the car can reach it.
    EXPECT_TRUE(rightExit->isAvailable);
    EXPECT_EQ(route->currentID, 1);
    PlaceCar(kRightExit);
    // A gate closes when the car has left it, so the car must move out of the right exit before
    // that gate can be checked as closed.
    ParkCarAway();
    EXPECT_EQ(Plain(), (std::vector<std::string>{"info notice 'Follow the arrows'",
                                                 "info notice 'Follow the arrows'"}));
    EXPECT_EQ(followed, 2);
    EXPECT_FALSE(approach->isAvailable);
    EXPECT_FALSE(rightExit->isAvailable);
    EXPECT_FALSE(flag->HasViolatedARule());
}

// The bracketed state shows the order of the steps: the flag is already 1 when the failure notice
// appears, while the game is still neutral, and every later entry sees the game as failed.
TEST_F(WayPointTest, TheWrongExitFailsWithTheWrongPathTextInTheRoutesOrder) {
    Junction();
    PlaceCar(kApproach);
    // Recording starts after the approach is passed, which keeps its "Follow the arrows" notice
    // out of the exact list below.
    RecordRoad();
    // The listener writes its own entry to the road, so the place of the route's event among the
    // level's outcome events can be compared too.
    route->onRuleViolation.AddListener([this] { Note("route violation"); });
    PlaceCar(kWrongExit);

    // The flag and the game state come before the notice and the outcome events.
    EXPECT_EQ(road, (std::vector<std::string>{
                        "failure notice 'Wrong Path Taken' [flag 1, neutral]",
                        "instant 2 [flag 1, failed]",
                        "failed 'Wrong Path Taken' [flag 1, failed]",
                        "finish 2 [flag 1, failed]",
                        "route violation [flag 1, failed]",
                    }));
    EXPECT_TRUE(Logged("Wrong Path Followed"));
    // The current number moves to 3 although the gate was closed: it follows the gate entered, not
    // the gate passed.
    EXPECT_EQ(route->currentID, 3);

    // Once a rule is violated a gate the car drives through stays open.
    PlaceCar(kRightExit);
    // The car leaves the gate as in the test of the right exit, but here the gate must remain open
    // because the flag is set.
    ParkCarAway();
    EXPECT_TRUE(rightExit->isAvailable);
}

TEST_F(WayPointTest, ReversingBackThroughAPassedGateFails) {
    Junction();
    PlaceCar(kApproach);
    PlaceCar({0, 0, 10});  // past the approach gate: it closes behind the car
    RecordRoad();
    PlaceCar(kApproach);
    EXPECT_EQ(CountOnRoad("failed 'Wrong Path Taken'"), 1);
}

// A flag that is already set does not silence the route: entering a closed gate still reports one
// failure.
TEST_F(WayPointTest, TheRouteFailsAgainOnAnotherClosedGateEvenAfterAViolation) {
    Junction();
    // The flag is set by hand, without driving through a gate, so all three gates are still in
    // their starting state.
    flag->SetHasViolatedARule(true);
    RecordRoad();
    PlaceCar(kWrongExit);
    EXPECT_EQ(CountOnRoad("failed"), 1);
}

TEST_F(WayPointTest, GatesSharingANumberAreJudgedTogetherInListOrder) {
    Gate("ClosedTwin", 5, {0, 0, 0}, false);
    // Half a metre from its twin, so a car placed at the origin enters both volumes at once.
    auto* open = Gate("OpenTwin", 5, {0, 0, 0.5f}, true);
    auto* successor = Gate("Successor", 6, {0, 0, 40}, false);
    // The successor starts both closed and inactive, so the test can tell that a pass opens the
    // gate and also activates its object.
    successor->gameObject().SetActive(false);
    open->trafficRuleWayPointCallerToOpen = {successor};
    RecordRoad();
    PlaceCar({0, 0, 0});
    // Both volumes report the number as the car enters them together; each report judges both
    // gates in list order: the closed twin fails the level, the open twin still passes.
    const std::vector<std::string> oneReport = {"failure notice 'Wrong Path Taken'", "instant 2",
                                                "failed 'Wrong Path Taken'", "finish 2",
                                                "info notice 'Follow the arrows'"};
    std::vector<std::string> twoReports = oneReport;
    // Two volumes each report number 5 and each report yields five entries, so a single placement
    // of the car must give ten.
    twoReports.insert(twoReports.end(), oneReport.begin(), oneReport.end());
    EXPECT_EQ(Plain(), twoReports);
    EXPECT_TRUE(successor->isAvailable) << "the open twin opens its successor";
    EXPECT_TRUE(successor->gameObject().activeSelf());
}

TEST_F(WayPointTest, APassSwitchesTheSceneryAndShowsTheBayAhead) {
    Junction();
    engine::GameObject* arrowOn = world.CreateObject("ArrowOn");
    arrowOn->SetActive(false);
    engine::GameObject* arrowOff = world.CreateObject("ArrowOff");
    engine::GameObject* bayMarker = world.CreateObject("BayDoneMarker");
    engine::GameObject* bayObject = Volume("Bay", {60, 0, 0});
    auto* bay = bayObject->AddComponent<ParkingPoints>();
    // Hidden only after its component is added, so the later check proves that the pass itself
    // shows the bay.
    bayObject->SetActive(false);
    approach->outerObjectToEnable = {arrowOn};
    approach->outerObjectToDisable = {arrowOff};
    approach->outerObjectToModify = {bayMarker};
    approach->parkingPointObj = bay;

    PlaceCar(kApproach);
    EXPECT_TRUE(arrowOn->activeSelf());
    EXPECT_FALSE(arrowOff->activeSelf());
    EXPECT_TRUE(bayObject->activeSelf()) << "the bay ahead is shown";
    EXPECT_FALSE(bayMarker->activeSelf()) << "follows the unfinished bay";
}

TEST_F(WayPointTest, ResetPutsTheRouteBackWhileFinishedBaysStayShown) {
    Junction();
    // Bay A will be parked (finished) before the reset; bay B not.
    engine::GameObject* offset = world.CreateObject("BayAOffset");
    offset->transform().SetPosition({80, 0, 0});
    engine::GameObject* bayAObject = Volume("BayA", {80, 0, 0}, nullptr, {6, 4, 8});
    auto* bayA = bayAObject->AddComponent<ParkingPoints>();
    // The offset object stands exactly where the car is placed later, at x = 80, so that the bay
    // can finish.
    bayA->offsetPoint = offset;
    bayA->rotationRange = {-1.0f, 10.0f};
    bayA->idleSpeed = 0;
    car->AddComponent<ParkingPlacementCalculator>();
    engine::GameObject* bayBObject = Volume("BayB", {120, 0, 0});
    auto* bayB = bayBObject->AddComponent<ParkingPoints>();
    engine::GameObject* markerA = world.CreateObject("MarkerA");
    engine::GameObject* markerB = world.CreateObject("MarkerB");
    // Both arrows start shown. The reset must therefore hide this one because it is in the enable
    // list, not because it was hidden at the start.
    engine::GameObject* arrowOn = world.CreateObject("ArrowOn");
    engine::GameObject* arrowOff = world.CreateObject("ArrowOff");
    approach->parkingPointObj = bayA;
    approach->outerObjectToModify = {markerA};
    approach->outerObjectToEnable = {arrowOn};
    approach->outerObjectToDisable = {arrowOff};
    rightExit->parkingPointObj = bayB;
    rightExit->outerObjectToModify = {markerB};

    PlaceCar(kApproach);
    PlaceCar({80, 0, 0});
    Frames(4);
    // An assertion, because the checks after the reset mean nothing unless bay A is finished by
    // now.
    ASSERT_TRUE(bayA->IsParkedFinished());
    PlaceCar(kWrongExit);
    ASSERT_TRUE(flag->HasViolatedARule());
    // The car leaves the wrong exit before the reset, so that it does not stand in a closed gate
    // when judging resumes.
    ParkCarAway();

    events->ResetToCheckPoint();
    // The pass had closed the approach and opened the right exit; the reset returns each gate to
    // its default state, here open, closed, closed.
    EXPECT_TRUE(approach->isAvailable);
    EXPECT_FALSE(rightExit->isAvailable);
    EXPECT_FALSE(wrongExit->isAvailable);
    EXPECT_TRUE(bayAObject->activeSelf()) << "a finished bay stays shown";
    // The marker follows its bay: shown with finished bay A, hidden with unfinished bay B below.
    EXPECT_TRUE(markerA->activeSelf());
    EXPECT_FALSE(bayBObject->activeSelf());
    EXPECT_FALSE(markerB->activeSelf());
    EXPECT_FALSE(arrowOn->activeSelf());
    EXPECT_TRUE(arrowOff->activeSelf());
    (void)bayB;

    // After the flag has cleared the route judges from its start again.
    Frames(2);
    RecordRoad();
    PlaceCar(kApproach);
    EXPECT_EQ(Plain(), std::vector<std::string>{"info notice 'Follow the arrows'"});
}

TEST_F(WayPointTest, ADisabledManagerNoLongerJudgesTheGates) {
    Junction();
    Frames(1);
    // Enabling the manager again does not take up the judging: after one disable, a closed gate
    // gives neither a road entry nor a flag.
    route->SetEnabled(false);
    route->SetEnabled(true);
    RecordRoad();
    PlaceCar(kWrongExit);
    EXPECT_TRUE(road.empty());
    EXPECT_FALSE(flag->HasViolatedARule());
}

// The marker sits inside a group and points to a second, hidden group. Reaching it shows the
// second group, while the delayed hide acts on the marker's whole group.
class WayPointHelperTest : public rule_zone_test::RuleLevelScene {
protected:
    WayPointHelperTest() {
        group = world.CreateObject("ArrowGroup");
        marker = Volume("Arrow", {0, 0, 0}, group)->AddComponent<WayPointHelper>();
        nextGroup = world.CreateObject("NextArrows");
        nextGroup->SetActive(false);
        marker->childPoints = {nextGroup};
    }
    engine::GameObject* group = nullptr;
    engine::GameObject* nextGroup = nullptr;
    WayPointHelper* marker = nullptr;
};

TEST_F(WayPointHelperTest, AReachedMarkerShowsTheNextAndHidesItsGroupAfterTheDelay) {
    PlaceCar({0, 0, 0});
    EXPECT_TRUE(nextGroup->activeSelf());
    // The default delay is left in place: at 1.9 s the group is still shown, at 1.9 + 0.2 = 2.1 s
    // it is gone, so the hide falls between the two.
    Seconds(1.9);
    EXPECT_TRUE(group->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(group->activeSelf());
}

TEST_F(WayPointHelperTest, OnlyThePlayerTagCounts) {
    // The tag must change before the car moves in, since the marker judges the car on entry.
    car->SetTag("Traffic");
    PlaceCar({0, 0, 0});
    EXPECT_FALSE(nextGroup->activeSelf());
}

TEST_F(WayPointHelperTest, AMarkerKeptAfterUseStaysAndResetHidesItsChildren) {
    struct Case {
        const char* what;
        EWayPointNodeType type;
        // Reset treats the two kinds differently: a main node's group is shown again, a child
        // node's group is hidden.
        bool groupAfterReset;
    };
    for (const Case& c : {Case{"main node", EWayPointNodeType::MainNode, true},
                          Case{"child node", EWayPointNodeType::ChildNode, false}}) {
        marker->shouldDisableAfterUsing = false;
        marker->wayPointNodeType = c.type;
        group->SetActive(true);
        // Both cases share one fixture, so the car has to leave the marker first for the next
        // placement to count as a new entry.
        ParkCarAway();
        PlaceCar({0, 0, 0});
        // Three seconds is longer than the default delay, so a hide that was still scheduled would
        // have happened by now.
        Seconds(3);
        EXPECT_TRUE(group->activeSelf()) << c.what;
        EXPECT_TRUE(nextGroup->activeSelf()) << c.what;
        events->ResetToCheckPoint();
        EXPECT_EQ(group->activeSelf(), c.groupAfterReset) << c.what;
        EXPECT_FALSE(nextGroup->activeSelf()) << c.what;
    }
}

TEST_F(WayPointHelperTest, ResetStopsAPendingHide) {
    PlaceCar({0, 0, 0});
    // The reset comes at 1 s, before the hide is due. The check at 1 + 2 = 3 s is past that
    // moment, so a hide that survived the reset would show.
    Seconds(1);
    events->ResetToCheckPoint();
    Seconds(2);
    EXPECT_TRUE(group->activeSelf()) << "the hide was cancelled and a main marker is shown";
}

TEST(WayPointContent, GatesManagerAndMarkersAreReadFromContent) {
    engine::World world;
    const engine::Json objects = engine::Json::parse(R"([
      {"id": "bay", "name": "Bay", "components": [{"type": "ParkingPoints", "id": "bay.p"}]},
      {"id": "m", "name": "Marker", "components": [{"type": "WayPointHelper", "disableDelay": 0.5,
         "shouldDisableAfterUsing": false, "wayPointNodeType": 1, "childPoints": ["bay"]}]},
      {"id": "g2", "name": "G2", "components": [{"type": "TrafficRuleWayPointCaller", "id": "g2.c", "gateId": 2}]},
      {"id": "g1", "name": "G1", "components": [{"type": "TrafficRuleWayPointCaller", "gateId": 1,
         "isAvailable": true, "defaultState": true, "trafficRuleWayPointCallerToOpen": ["g2"],
         "outerObjectToEnable": ["m"], "outerObjectToDisable": ["bay"], "outerObjectToModify": ["m"],
         "parkingPointObj": "bay", "triggerTag": "Player"}]},
      {"id": "route", "name": "Route", "components": [{"type": "TrafficRulesWayPointManager",
         "trafficRuleWayPointCallers": ["g1", "g2"], "ruleExplainNotification": "Turn left",
         "onRuleViolation": [{"target": "m", "action": "SetActive", "argument": false}]}]}])");
    engine::LoadContext ctx("test.json");
    ASSERT_TRUE(engine::Content::BuildObjects(objects, world, world.activeScene(), ctx))
        << (ctx.errors().empty() ? "" : ctx.errors().front());
    auto* g1 = world.Find("G1")->GetComponent<TrafficRuleWayPointCaller>();
    ASSERT_NE(g1, nullptr);
    // The content key is "gateId", while the field it fills is id.
    EXPECT_EQ(g1->id, 1);
    EXPECT_EQ(world.Find("G2")->GetComponent<TrafficRuleWayPointCaller>()->id, 2);
    EXPECT_TRUE(g1->isAvailable);
    EXPECT_TRUE(g1->defaultState);
    // Content refers to objects by id, and the field's type decides what is bound: "g2" gives the
    // gate component here, and "bay" gives the object in one list but its ParkingPoints in
    // parkingPointObj.
    EXPECT_EQ(g1->trafficRuleWayPointCallerToOpen[0].Get(),
              world.Find("G2")->GetComponent<TrafficRuleWayPointCaller>());
    EXPECT_EQ(g1->outerObjectToEnable[0].Get(), world.Find("Marker"));
    EXPECT_EQ(g1->outerObjectToDisable[0].Get(), world.Find("Bay"));
    EXPECT_EQ(g1->outerObjectToModify[0].Get(), world.Find("Marker"));
    EXPECT_EQ(g1->parkingPointObj.Get(), world.Find("Bay")->GetComponent<ParkingPoints>());
    EXPECT_EQ(g1->triggerTag, "Player");
    auto* route = world.Find("Route")->GetComponent<TrafficRulesWayPointManager>();
    ASSERT_EQ(route->trafficRuleWayPointCallers.size(), 2u);
    // The content leaves this text out, so the component's default must survive loading.
    EXPECT_EQ(route->gameFailedNotification, "Wrong Path Taken");
    EXPECT_EQ(route->ruleExplainNotification, "Turn left");
    EXPECT_EQ(route->onRuleViolation.bindings().size(), 1u);
    auto* m = world.Find("Marker")->GetComponent<WayPointHelper>();
    EXPECT_FLOAT_EQ(m->disableDelay, 0.5f);
    EXPECT_FALSE(m->shouldDisableAfterUsing);
    // The number 1 in the content stands for the child node.
    EXPECT_EQ(m->wayPointNodeType, EWayPointNodeType::ChildNode);
    EXPECT_EQ(m->childPoints[0].Get(), world.Find("Bay"));
}

}  // namespace
