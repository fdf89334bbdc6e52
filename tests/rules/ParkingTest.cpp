// Parking: the bay's parked test (standing, corners on the markings, heading), what a parked bay
// does and in which order, the groups, and the completion of the level through the controller.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/ICurrentLevelInfo.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Content.h"
#include "engine/render/MeshRenderer.h"
#include "rules/ColorLerpHandler.h"
#include "rules/ParkingHolder.h"
#include "rules/ParkingPointManagerController.h"
#include "rules/ParkingPointsManager.h"
#include "rules/RulesEnterChecker.h"
#include "tests/engine/prefs/LogLines.h"
#include "tests/rules/LevelTestScene.h"

namespace {

using namespace rules_test;
using Script::TrafficRuleSystem::ParkingHolder;
using Script::TrafficRuleSystem::ParkingPointManagerController;
using Script::TrafficRuleSystem::ParkingPoints;
using Script::TrafficRuleSystem::ParkingPointsManager;

// Compares whole entries, so "success" does not match "instant:success" and "parkedHelper" does
// not match "parkedHelperFinish". Several checks below depend on that.
bool Contains(const std::vector<std::string>& log, const std::string& entry) {
    for (const std::string& e : log)
        if (e == entry) return true;
    return false;
}

class ParkingTest : public ::testing::Test, public LevelTestScene {
protected:
    // Puts the car at rest in `bay` turned by `yaw` degrees, and steps long enough for the bay to judge it.
    void StandIn(const TestBay& bay, float yaw = 0.0f, const glm::vec3& offset = glm::vec3(0.0f)) {
        car.MoveTo(bay.object->transform().position() + offset, yaw);
        Frames(12);
    }

    // The bays stand 10 units apart, far enough that the car is judged by one at a time, and carry
    // the numbers 1 and 2. The car waits 30 units away, outside both.
    TestBay first{world, "BayA", {0, 0, 0}, 1};
    TestBay second{world, "BayB", {10, 0, 0}, 2};
    TestCar car{world, {0, 0, -30}};
};

TEST(ParkingBay, StandingMeansARoundedSpeedNotAboveIdleSpeed) {
    struct Case {
        float perHour;
        bool parked;
    };
    // idleSpeed 1: a rounded 1 stands, a rounded 2 moves.
    const std::vector<Case> cases = {{0.0f, true}, {1.0f, true}, {1.4f, true}, {1.5f, false}, {2.0f, false}};
    // Each case gets a scene of its own, because a finished bay stays finished and would pass its
    // result to the next speed. The edge lies between 1.4, which rounds to 1 and stands, and 1.5,
    // which rounds to 2 and moves.
    for (const Case& c : cases) {
        LevelTestScene scene;
        TestBay bay(scene.world, "Bay", {0, 0, 0}, 1);
        TestCar driver(scene.world, {0, 0, 0});
        driver.rig.controller->SetSpeedPerHour(c.perHour);
        scene.Frames(12);
        EXPECT_EQ(bay.bay->IsParkedFinished(), c.parked) << c.perHour << " km/h";
    }
}

TEST(ParkingBay, HeadingMustLieStrictlyInsideTheRotationRange) {
    // The bounds are compared with the angle as measured, so "exactly on a bound" uses that value.
    const float at10 = ParkingPoints::AngleBetween(glm::quat(1, 0, 0, 0),
                                                   glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 1, 0)));
    struct Case {
        glm::vec2 range;
        float yaw;
        bool parked;
    };
    // Both bounds are exclusive and the angle has no sign, so -9.5 degrees is measured as 9.5 and
    // fits (-1, 10). A range starting at 0 refuses a perfectly straight car, since 0 is not
    // greater than 0; hence the -1. The range (170, 181) accepts a car facing backwards.
    const std::vector<Case> cases = {{{-1, 10}, 0.0f, true},     {{-1, 10}, 9.5f, true},
                                     {{-1, 10}, -9.5f, true},    {{-1, at10}, 10.0f, false},
                                     {{at10, 20}, 10.0f, false}, {{at10 - 0.01f, at10 + 0.01f}, 10.0f, true},
                                     {{0, 10}, 0.0f, false},     {{0, 10}, 5.0f, true},
                                     {{170, 181}, 180.0f, true}, {{-1, 10}, 180.0f, false}};
    for (const Case& c : cases) {
        LevelTestScene scene;
        TestBay bay(scene.world, "Bay", {0, 0, 0}, 1);
        bay.bay->rotationRange = c.range;
        TestCar driver(scene.world, {0, 0, 0}, c.yaw);
        scene.Frames(12);
        EXPECT_EQ(bay.bay->IsParkedFinished(), c.parked)
            << "range (" << c.range.x << ", " << c.range.y << "), yaw " << c.yaw;
        // The measured angle is stored whether or not the car counts as parked, and without its
        // sign.
        EXPECT_NEAR(bay.bay->receivedAngle, std::fabs(c.yaw), 0.01f);
    }
}

// The result is the shorter way round, so 270 degrees reads as 90. For a turn of 0.1 degrees the
// dot product is the cosine of half that angle, which differs from 1 by only about 0.0000004, so
// it is reported as no turn at all.
TEST(ParkingAngle, AngleBetweenRotationsIsZeroToOneEighty) {
    auto yaw = [](float deg) { return glm::angleAxis(glm::radians(deg), glm::vec3(0, 1, 0)); };
    EXPECT_FLOAT_EQ(ParkingPoints::AngleBetween(yaw(0), yaw(0)), 0.0f);
    EXPECT_NEAR(ParkingPoints::AngleBetween(yaw(30), yaw(-60)), 90.0f, 1e-3f);
    EXPECT_NEAR(ParkingPoints::AngleBetween(yaw(0), yaw(180)), 180.0f, 1e-3f);
    EXPECT_NEAR(ParkingPoints::AngleBetween(yaw(0), yaw(270)), 90.0f, 1e-3f);
    // q and -q are the same rotation.
    EXPECT_FLOAT_EQ(ParkingPoints::AngleBetween(yaw(40), -yaw(40)), 0.0f);
    // Below the resolution of the dot product the angle reads 0.
    EXPECT_FLOAT_EQ(ParkingPoints::AngleBetween(yaw(0), yaw(0.1f)), 0.0f);
}

TEST_F(ParkingTest, OneCornerOffTheMarkingsIsNotParkedWhateverTheHeading) {
    // Moved 0.8 to the side, sensor 1 has left the paint while sensor 0 is still on it. The
    // heading is perfect, so the corners alone decide the result.
    StandIn(first, 0.0f, {0.8f, 0, 0});  // the right-hand corners stand beside the paint
    EXPECT_FALSE(car.sensors[1]->HasEntered());
    EXPECT_TRUE(car.sensors[0]->HasEntered());
    EXPECT_FALSE(first.bay->IsParkedFinished());
    EXPECT_FALSE(car.calculator->allTriggerCondition);

    // The car never left the scene in between: the bay goes on judging it, and a first failed
    // attempt does not spoil a later good one.
    car.MoveTo(first.object->transform().position());  // back inside: parked
    Frames(12);
    EXPECT_TRUE(first.bay->IsParkedFinished());
}

TEST(ParkingPlacement, AnEmptySensorListCountsAsInsideAndAMissingSensorAsOutside) {
    engine::World world;
    LogLines lines;
    auto* calc =
        world.CreateObject("Car")->AddComponent<Script::TrafficRuleSystem::ParkingPlacementCalculator>();
    // An all-of test over no sensors is true. A null entry turns it to false, and although the
    // condition is asked twice after that, the error is logged a single time.
    EXPECT_TRUE(calc->AllTriggerCondition());
    calc->parkingPlacementTriggerHandler.push_back(nullptr);
    EXPECT_FALSE(calc->AllTriggerCondition());
    EXPECT_FALSE(calc->AllTriggerCondition());
    EXPECT_EQ(lines.Errors().size(), 1u);
}

TEST_F(ParkingTest, AParkedBayShowsItsNoticeThenFinishesInOrder) {
    engine::GameObject* zone = world.CreateObject("SpeedZoneOfBayA");
    auto* zoneChecker = zone->AddComponent<Script::TrafficRuleSystem::RulesEnterChecker>();
    // The bay gets one object for each of its lists: a speed zone to switch off, an arrow to
    // switch on and an arrow to switch off. Their starting states are the opposite of what is
    // expected after parking.
    first.bay->myRuleChecker.push_back(zoneChecker);
    engine::GameObject* nextArrow = world.CreateObject("NextArrow");
    nextArrow->SetActive(false);
    engine::GameObject* oldArrow = world.CreateObject("OldArrow");
    first.bay->myWayPointArrowToForSwitchOn.push_back(nextArrow);
    first.bay->myWayPointArrowToForSwitchOff.push_back(oldArrow);
    RecordEvents();
    engine::Collider* parkedWith = nullptr;
    first.bay->onParkObject.AddListener([&](engine::Collider* c) {
        parkedWith = c;
        log.push_back("parkObject");
    });
    // Writes down the bay's state at the moment the event fires, which cannot be read afterwards:
    // the arrow is already off, but IsParkedFinished still returns false. A listener of this event
    // must not count on the bay being finished.
    first.bay->onParked.AddListener([&](int id) {
        log.push_back("onParked:" + std::to_string(id) + (first.arrow->activeSelf() ? ":arrow" : ":noArrow") +
                      (first.bay->IsParkedFinished() ? ":finished" : ":unfinished"));
    });
    LogLines lines;

    StandIn(first);

    // The order is part of the contract: the notice first, then the helper event, the listeners
    // that receive the collider, and last those that receive the bay number.
    EXPECT_EQ(log, (std::vector<std::string>{"parked:BayA parked:success:show", "parkedHelper", "parkObject",
                                             "onParked:1:noArrow:unfinished"}));
    EXPECT_EQ(parkedWith, car.collider);
    EXPECT_TRUE(first.bay->IsParkedFinished());
    EXPECT_FALSE(zone->activeSelf());
    EXPECT_TRUE(nextArrow->activeSelf());
    EXPECT_FALSE(oldArrow->activeSelf());
    std::vector<std::string> info;
    // Only lines of normal level are collected, so the two messages must have been logged as plain
    // information and not as warnings or errors.
    for (const LogLines::Line& l : lines.All())
        if (l.level == engine::LogLevel::Normal) info.push_back(l.text);
    EXPECT_TRUE(Contains(info, "Wait for vehicle to be Parked:0.5"));
    EXPECT_TRUE(Contains(info, "Car Has Been Parked"));

    // Standing on: a finished bay never parks again.
    log.clear();
    // The car has not moved and still meets the conditions for parking, so an empty log shows that
    // the finished state is what stops a second round.
    Frames(30);
    EXPECT_TRUE(log.empty());
}

TEST_F(ParkingTest, LeavingAFinishedBayHidesItsNoticeAndLeavingAnUnfinishedOneDoesNothing) {
    RecordEvents();
    // An offset of 1.0 keeps the car from being parked, so no notice was ever shown for it, and
    // leaving must not send a hide for one.
    StandIn(first, 0.0f, {1.0f, 0, 0});  // corners off the paint: not parked
    car.MoveTo({0, 0, -30});
    Frames(6);
    EXPECT_TRUE(log.empty());

    StandIn(first);
    // Clears the entries of the parking itself, so the comparison below sees only what leaving
    // sends.
    log.clear();
    car.MoveTo({0, 0, -30});
    Frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"parked:BayA parked:success:hide", "parkedHelperFinish"}));
}

TEST_F(ParkingTest, AContinueKeepsFinishedBaysAndReappliesTheirArrows) {
    engine::GameObject* nextArrow = world.CreateObject("NextArrow");
    engine::GameObject* oldArrow = world.CreateObject("OldArrow");
    first.bay->myWayPointArrowToForSwitchOn.push_back(nextArrow);
    first.bay->myWayPointArrowToForSwitchOff.push_back(oldArrow);
    engine::GameObject* secondOld = world.CreateObject("SecondOld");
    second.bay->myWayPointArrowToForSwitchOff.push_back(secondOld);
    StandIn(first);
    ASSERT_TRUE(first.bay->IsParkedFinished());
    // The route's own reset turns the arrows back to the start of the course.
    nextArrow->SetActive(false);
    oldArrow->SetActive(true);
    secondOld->SetActive(false);
    RecordEvents();

    events->ResetToCheckPoint();

    // The finished bay keeps its state through the reset and applies its own lists again. The
    // second bay was never parked in, so its switch-off arrow is turned back on instead.
    EXPECT_TRUE(first.bay->IsParkedFinished());
    EXPECT_TRUE(nextArrow->activeSelf());
    EXPECT_FALSE(oldArrow->activeSelf());
    EXPECT_TRUE(secondOld->activeSelf());  // an unfinished bay's arrows show again
    Frames(30);
    EXPECT_FALSE(Contains(log, "parkedHelper"));  // still standing in it: not parked a second time
}

TEST_F(ParkingTest, DistanceQueryIsStrictlyInsideItsRange) {
    engine::GameObject* probe = world.CreateObject("Probe");
    struct Case {
        float x;
        bool inside;
    };
    // The bay stands at the origin, so x is the distance itself. A probe exactly on the bay counts
    // as inside, while one at 1.0, on the upper bound, does not.
    const std::vector<Case> cases = {{0.5f, true}, {0.0f, true}, {1.0f, false}, {1.5f, false}};
    for (const Case& c : cases) {
        probe->transform().SetPosition({c.x, 0, 0});
        EXPECT_EQ(first.bay->CalculateParkingOffsetDistance(probe->transform()), c.inside) << c.x;
        // The distance is stored on each query, also when the answer is no.
        EXPECT_FLOAT_EQ(first.bay->receivedDistance, c.x);
    }
}

TEST_F(ParkingTest, ACarWithoutPlacementSensorsIsNeverParkedAndTheFaultIsLoggedOnce) {
    LogLines lines;
    // Only the component with the corner sensors is removed; the car still stands straight in the
    // bay, so everything else speaks for a parked car.
    engine::Destroy(car.calculator);
    StandIn(first);
    Frames(20);
    EXPECT_FALSE(first.bay->IsParkedFinished());
    // The bay had 32 frames in which to judge the car, yet one error is expected, and it must name
    // the component that is absent.
    ASSERT_EQ(lines.Errors().size(), 1u);
    EXPECT_NE(lines.Errors()[0].find("ParkingPlacementCalculator"), std::string::npos);
}

TEST_F(ParkingTest, OnlyCollidersWithThePlayerTagArePutToTheTest) {
    // As the tag could be looked up on the collider's object or on the root, both lose it.
    // Placement and heading are left perfect.
    car.collider->gameObject().SetTag("Untagged");
    car.root->SetTag("Untagged");
    StandIn(first);
    EXPECT_FALSE(first.bay->IsParkedFinished());
}

TEST_F(ParkingTest, AFinishedBayTakesItsParkedColour) {
    engine::GameObject* paint = world.CreateObject("BayPaint");
    auto* lines = paint->AddComponent<engine::MeshRenderer>();
    auto* otherBay = world.CreateObject("OtherPaint")->AddComponent<engine::MeshRenderer>();
    auto* colour = first.object->AddComponent<Script::TrafficRuleSystem::ColorLerpHandler>();
    // The handler colours only the renderers in its list. The second renderer is kept out of it to
    // show whether the change reaches others.
    colour->renderers = {lines};
    colour->changeColor = {0, 0.8f, 0, 1};
    Frames(1);
    EXPECT_EQ(lines->drawMaterial()->GetColor("_BaseColor"), glm::vec4(1.0f));

    StandIn(first);
    // The colour is written under both property names, so it must be readable from either one.
    EXPECT_EQ(lines->drawMaterial()->GetColor("_BaseColor"), glm::vec4(0, 0.8f, 0, 1));
    EXPECT_EQ(lines->drawMaterial()->GetColor("_Color"), glm::vec4(0, 0.8f, 0, 1));
    // The renderer got its own material: renderers authored alike keep their colour.
    EXPECT_EQ(otherBay->drawMaterial()->GetColor("_BaseColor"), glm::vec4(1.0f));
}

// The completion road: groups, holder, controller.
class CompletionTest : public ParkingTest {
protected:
    // Group 1 needs the bays numbered 1 and 2, while group 2 needs only the third bay. The holder
    // sits on the layout object and lists both groups, which is where the controller gets them
    // from. SetUp runs after the constructors, so the bays already exist.
    void SetUp() override {
        setter = world.CreateObject("LevelSetter")->AddComponent<FakeLevelSetter>();
        setter->id = 7;
        engine::GameObject* layout = world.CreateObject("Layout");
        groupA = layout->AddComponent<ParkingPointsManager>();
        groupA->managerID = 1;
        groupA->myParkingPoints = {first.bay, second.bay};
        engine::GameObject* other = world.CreateObject("OtherGroup");
        groupB = other->AddComponent<ParkingPointsManager>();
        groupB->managerID = 2;
        groupB->myParkingPoints = {third.bay};
        holder = layout->AddComponent<ParkingHolder>();
        holder->myParking = {groupA, groupB};
        controller = world.CreateObject("ParkingController")->AddComponent<ParkingPointManagerController>();
        Frames(1);  // first frame: the groups listen to their bays
    }
    // The star system's place: writes the result, then continues the chain.
    void AddCalculator() {
        // The handler receives the rest of the chain as next and must call it: the success events
        // follow from there, so the stars written before the call are what success listeners read.
        events->calculateLevelComplete.Add([this](int id, GameEvent::Continuation next) {
            log.push_back("calculate:" + std::to_string(id) +
                          (second.bay->IsParkedFinished() ? ":lastBayFinished" : ":lastBayUnfinished"));
            outcome->gamePlayData.NumberOfStars = 3;
            outcome->gamePlayData.TimeTakenToFinish = 42.0f;
            next();
        });
        outcome->onLevelSuccessEvent.Add(
            [this] { log.push_back("successReads:" + std::to_string(outcome->gamePlayData.NumberOfStars)); });
    }

    // Has the same number as the first bay, which is allowed because the two are in different
    // groups; numbers must differ only within a group.
    TestBay third{world, "BayC", {20, 0, 0}, 1};
    FakeLevelSetter* setter = nullptr;
    ParkingPointsManager* groupA = nullptr;
    ParkingPointsManager* groupB = nullptr;
    ParkingHolder* holder = nullptr;
    ParkingPointManagerController* controller = nullptr;
};

TEST_F(CompletionTest, AFinishedGroupCompletesTheLevelOnceWithTheStarsCalculatedFirst) {
    RecordEvents();
    AddCalculator();
    // Arms the controller. Until this call it does not react to finished groups, which is why the
    // tests make it before the car is moved.
    controller->GetAllManager();
    ASSERT_EQ(controller->parkingPointsManagers.size(), 2u);

    StandIn(first);
    // One of two bays is done, so the group has marked number 1 but is not complete, and no
    // success has been sent.
    EXPECT_TRUE(groupA->parkedPoints().at(1));
    EXPECT_FALSE(groupA->hasParkedInAllPoints);
    EXPECT_FALSE(Contains(log, "success"));

    log.clear();
    StandIn(second);  // the car leaves the first bay on its way
    // The last bay's own parking call runs the whole completion chain. The stars are calculated
    // while that bay still reads as unfinished, then the level is completed under id 7, and the
    // success listener already finds the 3 stars. Anything run in this chain must not rely on the
    // last bay's finished state.
    EXPECT_EQ(log, (std::vector<std::string>{"parked:BayA parked:success:hide", "parkedHelperFinish",
                                             "parked:BayB parked:success:show", "parkedHelper",
                                             "calculate:7:lastBayUnfinished", "complete:7", "instant:success",
                                             "success", "successReads:3", "finish:success"}));
    EXPECT_TRUE(groupA->hasParkedInAllPoints);
    EXPECT_TRUE(controller->_hasCallFlag);

    // The other group finishing later changes nothing.
    log.clear();
    StandIn(third);
    // The second group still records its own completion; it is the controller's raised flag that
    // keeps it from ending the level again.
    EXPECT_TRUE(groupB->hasParkedInAllPoints);
    EXPECT_FALSE(Contains(log, "success"));
    EXPECT_FALSE(Contains(log, "complete:7"));
}

TEST_F(CompletionTest, EitherGroupCompletesTheLevel) {
    RecordEvents();
    AddCalculator();
    controller->GetAllManager();
    // The group with a single bay ends the level first this time, and the group of two is finished
    // afterwards, the reverse of the order in the test above.
    StandIn(third);
    EXPECT_TRUE(Contains(log, "complete:7"));
    EXPECT_TRUE(Contains(log, "success"));
    log.clear();
    StandIn(first);
    StandIn(second);
    EXPECT_TRUE(groupA->hasParkedInAllPoints);
    EXPECT_FALSE(Contains(log, "success"));
}

TEST_F(CompletionTest, WithoutACalculatorTheSuccessEventsStillRun) {
    RecordEvents();
    controller->GetAllManager();
    StandIn(third);
    // With nobody to calculate a result, no completion is recorded for the level, but the chain
    // goes on to the success events instead of stopping there.
    EXPECT_FALSE(Contains(log, "complete:7"));
    EXPECT_TRUE(Contains(log, "instant:success"));
    EXPECT_TRUE(Contains(log, "finish:success"));
}

TEST_F(CompletionTest, ASuccessListenerThatFinishesAnotherGroupDoesNotCompleteTheLevelTwice) {
    RecordEvents();
    AddCalculator();
    controller->GetAllManager();
    // The listener finishes the other group from inside the success event, by marking both its bay
    // numbers. The controller must therefore raise its flag before it sends the events; raising it
    // afterwards would let this second completion through.
    outcome->onLevelSuccessEvent.Add([this] {
        groupA->SetHasComplete(1);
        groupA->SetHasComplete(2);
    });
    StandIn(third);
    int successes = 0;
    // Adds 1 for each entry equal to "success", so the exact number of events is compared and not
    // just their presence.
    for (const std::string& e : log) successes += e == "success";
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(groupA->hasParkedInAllPoints);
}

TEST_F(CompletionTest, AnUnarmedControllerOrAnUnknownGroupNumberCompletesNothing) {
    RecordEvents();
    // The group notices its parked bay without any help from the controller, but nothing is passed
    // on to the level.
    StandIn(third);  // GetAllManager never called
    EXPECT_TRUE(groupB->hasParkedInAllPoints);
    EXPECT_FALSE(Contains(log, "success"));

    controller->GetAllManager();
    controller->LevelComplete(99);
    // Still false for two reasons: 99 belongs to no group, and arming does not look back at group
    // 2, which was already finished. The direct call with 2 then completes the level.
    EXPECT_FALSE(controller->_hasCallFlag);
    controller->LevelComplete(2);
    EXPECT_TRUE(controller->_hasCallFlag);
    EXPECT_TRUE(Contains(log, "success"));
}

TEST_F(CompletionTest, ATutorialLevelIsNotArmed) {
    // The level information has to exist before GetAllManager runs, since that call is where a
    // tutorial level is told apart and the list of groups left empty.
    world.CreateObject("LevelUnlockManager")->AddComponent<FakeLevelInfo>()->tutorial = true;
    RecordEvents();
    controller->GetAllManager();
    EXPECT_TRUE(controller->parkingPointsManagers.empty());
    StandIn(third);
    EXPECT_FALSE(Contains(log, "success"));
}

TEST_F(CompletionTest, OnlyTheActiveLayoutsHolderIsArmed) {
    // Switching the layout off hides its holder from the search. The controller then has no
    // groups, and reports this with one error.
    holder->gameObject().SetActive(false);
    LogLines lines;
    controller->GetAllManager();
    EXPECT_TRUE(controller->parkingPointsManagers.empty());
    EXPECT_EQ(lines.Errors().size(), 1u);
}

TEST_F(CompletionTest, ARepeatedBayNumberInAGroupIsReported) {
    LogLines lines;
    auto* dup = world.CreateObject("Dup")->AddComponent<ParkingPointsManager>();
    // The two bays belong to other groups as well, which is no fault in itself. Within this group
    // they share number 1, so the record of parked bays ends up with one entry instead of two, and
    // the error names the number.
    dup->myParkingPoints = {first.bay, third.bay};  // both number 1
    Frames(1);
    ASSERT_EQ(lines.Errors().size(), 1u);
    EXPECT_NE(lines.Errors()[0].find("repeats the parking number 1"), std::string::npos);
    EXPECT_EQ(dup->parkedPoints().size(), 1u);
}

TEST(ParkingContent, ABayAndItsGroupAreAuthoredFromContent) {
    LevelTestScene scene;
    // A reference may name an object or a component: "bay" is the object's id and must lead to the
    // ParkingPoints on it, while "group.mgr" names the manager component directly. The event
    // onParked is written as a list of actions on targets.
    const engine::Json objects = engine::Json::parse(R"([
      {"id": "offset", "name": "Offset", "rotation": [0, 90, 0]},
      {"id": "arrow", "name": "Arrow"},
      {"id": "bay", "name": "Bay", "components": [
         {"type": "BoxCollider", "isTrigger": true, "size": [3, 3, 6]},
         {"type": "ParkingPoints", "id": "bay.park", "parkingID": 4, "offsetPoint": "offset",
          "rotationRange": [-2, 8], "distanceRange": [0, 1.5], "playerTag": "Car", "idleSpeed": 2,
          "waitTime": 0.25, "notificationCall": "PARK_HERE", "arrow": "arrow",
          "myWayPointArrowToForSwitchOn": ["arrow"],
          "onParked": [{"target": "arrow", "action": "SetActive", "value": true}]}]},
      {"id": "group", "name": "Group", "components": [
         {"type": "ParkingPointsManager", "id": "group.mgr", "managerID": 3, "myParkingPoints": ["bay"]},
         {"type": "ParkingHolder", "myParking": ["group.mgr"]}]}])");
    engine::LoadContext ctx("test.json");
    ASSERT_TRUE(engine::Content::BuildObjects(objects, scene.world, scene.world.activeScene(), ctx));
    ASSERT_TRUE(ctx.ok()) << ctx.errors().front();
    auto* bay = scene.world.Find("Bay")->GetComponent<ParkingPoints>();
    ASSERT_NE(bay, nullptr);
    EXPECT_EQ(bay->parkingID, 4);
    EXPECT_EQ(bay->offsetPoint.Get(), scene.world.Find("Offset"));
    EXPECT_EQ(bay->rotationRange, glm::vec2(-2, 8));
    EXPECT_EQ(bay->playerTag, "Car");
    EXPECT_FLOAT_EQ(bay->idleSpeed, 2.0f);
    EXPECT_FLOAT_EQ(bay->waitTime, 0.25f);
    EXPECT_EQ(bay->notificationCall, "PARK_HERE");
    EXPECT_EQ(bay->myWayPointArrowToForSwitchOn.size(), 1u);
    // An action authored in content is kept as a binding of the event, so the single entry in the
    // list must give one binding.
    EXPECT_EQ(bay->onParked.bindings().size(), 1u);
    auto* group = scene.world.Find("Group")->GetComponent<ParkingPointsManager>();
    EXPECT_EQ(group->managerID, 3);
    ASSERT_EQ(group->myParkingPoints.size(), 1u);
    // Compares addresses, so the group must hold the very component found on the bay object.
    EXPECT_EQ(group->myParkingPoints[0].Get(), bay);
    EXPECT_EQ(scene.world.Find("Group")->GetComponent<ParkingHolder>()->myParking[0].Get(), group);
}

}  // namespace
