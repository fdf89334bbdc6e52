// The trigger-handler family: each condition kind against the telemetry, the four handlers'
// entry / stay / exit behaviour, availability chains, and the family as content.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Content.h"
#include "engine/core/Reflection.h"
#include "rules/BrakeCheckCondition.h"
#include "rules/GearCheck.h"
#include "rules/LeftSideLightCheckCondition.h"
#include "rules/PathIndexCondition.h"
#include "rules/RightSideLightCheckCondition.h"
#include "rules/SpeedCheckFastCondition.h"
#include "rules/SpeedCheckSlowCondition.h"
#include "rules/TriggerEnterHandler.h"
#include "rules/TriggerEnterStateHandler.h"
#include "rules/TriggerManager.h"
#include "rules/TriggerStayHandler.h"
#include "rules/TriggerStayStateHandler.h"
#include "tests/engine/prefs/TempDir.h"
#include "tests/rules/RuleLevelScene.h"

namespace {

using namespace Script::TrafficRuleSystem;

// Tests trigger zones that judge a car by its telemetry and open or close one another. Make builds
// a condition, lets an optional callback set its fields and returns it shared, so it can be
// wrapped in the asset references a handler's condition list holds. The fixture places handlers in
// the scene; the tests then set telemetry, move the car through the zones and read availability
// flags and logged errors, since a game over shows up here as an error line. Telemetry that
// matters on entry must be set before the car is placed. The final test builds handlers and
// conditions from JSON instead.
template <typename C>
std::shared_ptr<C> Make(std::function<void(C&)> set = nullptr) {
    auto c = std::make_shared<C>();
    if (set) set(*c);
    return c;
}

class TriggerHandlerTest : public rule_zone_test::RuleLevelScene {
protected:
    // The tag and availability are set here, while condition and open or close lists stay as
    // constructed. A test must fill them before the car enters, because entry is when they are
    // used.
    template <typename H>
    H* Handler(const std::string& name, const glm::vec3& at, bool available) {
        H* h = Volume(name, at)->template AddComponent<H>();
        h->colliderHitTag = {"Player"};
        h->isAvailable = available;
        return h;
    }
    // Counts exact matches, each comparison adding 0 or 1. "Game Over: Lane" therefore does not
    // count as "Game Over".
    int ErrorsEqualTo(const std::string& text) const {
        int n = 0;
        for (const std::string& e : logLines.Errors()) n += e == text;
        return n;
    }
};

TEST_F(TriggerHandlerTest, EachConditionKindReadsTheTelemetry) {
    // One row of telemetry and the expected answer. A condition returning true means the car is at
    // fault, not that it behaved correctly.
    struct Case {
        const char* what;
        std::shared_ptr<TriggerConditions> condition;
        float kmh;
        int gear;
        float brake;
        TurnsStates lights;
        bool fault;
    };
    auto fast40 = Make<SpeedCheckFastCondition>([](auto& c) { c.requiredSpeed = 40; });
    auto slow20 = Make<SpeedCheckSlowCondition>([](auto& c) { c.requiredSpeed = 20; });
    // The captures are copies, and Make runs the callback before it returns, so the condition
    // keeps no link to these arguments.
    auto gear = [](ENumberType t, int g) {
        return Make<GearCheck>([=](GearCheck& c) {
            c.numberType = t;
            c.gearIndex = g;
        });
    };
    auto brake = [](bool expected) {
        return Make<BrakeCheckCondition>([=](auto& c) { c.condition = expected; });
    };
    const TurnsStates off = TurnsStates::Off;
    // The speed limits are tested at their edges: 40.4 rounds to 40 and reaches the fast limit,
    // 39.4 rounds to 39 and does not, while exactly 20 is no longer too slow. The unknown
    // comparison uses a gear equal to the index, so a fallback to equality would be caught. Hazard
    // lights do not count as a left indicator.
    const std::vector<Case> cases = {
        {"fast 40 at a rounded 40", fast40, 40.4f, 1, 0, off, true},
        {"fast 40 at a rounded 39", fast40, 39.4f, 1, 0, off, false},
        {"slow 20 at 19", slow20, 19, 1, 0, off, true},
        {"slow 20 at 20", slow20, 20, 1, 0, off, false},
        {"gear > 1 in second", gear(ENumberType::GreaterThan, 1), 0, 2, 0, off, true},
        {"gear < 1 in neutral", gear(ENumberType::LesserThan, 1), 0, 0, 0, off, true},
        {"gear < 0 in first", gear(ENumberType::LesserThan, 0), 0, 1, 0, off, false},
        {"gear = -1 in reverse", gear(ENumberType::EqualsTo, -1), 0, -1, 0, off, true},
        {"unknown comparison", gear(static_cast<ENumberType>(5), -1), 0, -1, 0, off, false},
        {"brake expected on, pressed", brake(true), 0, 1, 0.3f, off, true},
        {"brake expected off, released", brake(false), 0, 1, 0, off, true},
        {"brake expected off, pressed", brake(false), 0, 1, 0.3f, off, false},
        {"left indicator", Make<LeftSideLightCheckCondition>(), 0, 1, 0, TurnsStates::Left, true},
        {"left with hazards", Make<LeftSideLightCheckCondition>(), 0, 1, 0, TurnsStates::Alarm, false},
        {"right indicator", Make<RightSideLightCheckCondition>(), 0, 1, 0, TurnsStates::Right, true},
        {"right while left", Make<RightSideLightCheckCondition>(), 0, 1, 0, TurnsStates::Left, false},
    };
    // Each row writes the whole telemetry set, so nothing carries over from the row before.
    for (const Case& c : cases) {
        SetSpeed(c.kmh);
        rig.controller->gear = c.gear;
        rig.controller->brake = c.brake;
        rig.lights->state = c.lights;
        EXPECT_EQ(c.condition->SatisfiedCondition(*rig.manager), c.fault) << c.what;
    }
}

TEST_F(TriggerHandlerTest, APathIndexConditionAdvancesTheCounterOnEveryEvaluation) {
    auto third = Make<PathIndexCondition>([](auto& c) { c.myIndexToSatisfy = 3; });
    rig.manager->CurrentIndex = 0;
    std::vector<bool> results;
    // The counter goes up before it is compared: the calls see 1, 2, 3 and 4, so just the third
    // one matches. Evaluating this condition is therefore a side effect on the car's manager, and
    // an extra call would shift the result.
    for (int i = 0; i < 4; ++i) results.push_back(third->SatisfiedCondition(*rig.manager));
    EXPECT_EQ(results, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(rig.manager->CurrentIndex, 4);
}

TEST_F(TriggerHandlerTest, EvaluateConditionStopsAtTheFirstFaultAndNeedsACar) {
    auto* h = Handler<TriggerStayHandler>("Stay", {0, 0, 0}, true);
    // The counter rises from 0 and never equals -1, so this condition reports no fault and serves
    // purely to show whether it was evaluated.
    auto counter = Make<PathIndexCondition>([](auto& c) { c.myIndexToSatisfy = -1; });
    h->conditionList = {engine::AssetRef<TriggerConditions>(Make<BrakeCheckCondition>()),
                        engine::AssetRef<TriggerConditions>(counter)};
    EXPECT_FALSE(h->EvaluateCondition()) << "no car";
    // Assigned by hand in place of a trigger entry, so the evaluation can be tested without
    // physics.
    h->playerGameManager = rig.manager;
    rig.controller->brake = 0;  // brake expected off and released: a fault
    EXPECT_TRUE(h->EvaluateCondition());
    EXPECT_TRUE(h->conditionSatisfied);
    EXPECT_EQ(rig.manager->CurrentIndex, 0) << "evaluation stopped at the first fault";
    // Pressing the brake clears the first condition, so evaluation now reaches the counter and
    // raises it to 1.
    rig.controller->brake = 1;
    EXPECT_FALSE(h->EvaluateCondition());
    EXPECT_EQ(rig.manager->CurrentIndex, 1);
    h->conditionList.clear();
    // With no conditions there is nothing to be at fault, even with a car present.
    EXPECT_FALSE(h->EvaluateCondition());
}

TEST_F(TriggerHandlerTest, AStayHandlerCountsThePhysicsStepsTheCarSpendsInside) {
    auto* h = Handler<TriggerStayHandler>("Counter", {0, 0, 0}, true);
    // 1000 is far above the steps run here, so the condition counts without ever ending the game.
    h->conditionList = {engine::AssetRef<TriggerConditions>(
        Make<PathIndexCondition>([](auto& c) { c.myIndexToSatisfy = 1000; }))};
    // The car is moved directly, then stepped one frame at a time, to catch the physics step count
    // right after the frame in which the handler takes the car.
    car->transform().SetPosition({0, 0, 0});
    std::uint64_t entryStep = 0;
    for (int i = 0; i < 10 && !h->playerGameManager; ++i) {
        Frames(1);
        entryStep = world.fixedStepCount();
    }
    ASSERT_TRUE(h->playerGameManager);
    Frames(30);
    // The expected value comes from the world's own step counter, because frames and physics steps
    // need not match one to one.
    EXPECT_EQ(rig.manager->CurrentIndex, static_cast<int>(world.fixedStepCount() - entryStep))
        << "once per physics step after the entering one";
    ParkCarAway();
    // Read after the car has left, since steps spent on the way out may still count.
    const int left = rig.manager->CurrentIndex;
    Frames(10);
    EXPECT_EQ(rig.manager->CurrentIndex, left);
    EXPECT_FALSE(h->playerGameManager);
}

TEST_F(TriggerHandlerTest, AStayHandlerEndsTheGameWhileAConditionHolds) {
    auto* h = Handler<TriggerStayHandler>("NoBraking", {0, 0, 0}, true);
    // With condition set to true the fault is a pressed brake, so the released brake gives five
    // quiet frames first.
    h->conditionList = {
        engine::AssetRef<TriggerConditions>(Make<BrakeCheckCondition>([](auto& c) { c.condition = true; }))};
    PlaceCar({0, 0, 0});
    Frames(5);
    EXPECT_EQ(ErrorsEqualTo("Game Over"), 0);
    rig.controller->brake = 0.5f;
    Frames(6);  // five physics steps
    // The error is logged once per physics step while the fault lasts, not once per entry.
    EXPECT_EQ(ErrorsEqualTo("Game Over"), 5);
}

TEST_F(TriggerHandlerTest, AClosedEnterHandlerEndsTheGameAtOnceAndStartsNoTimer) {
    auto* closed = Handler<TriggerEnterHandler>("ClosedGate", {0, 0, 0}, false);
    auto* next = Handler<TriggerEnterHandler>("Next", {0, 0, 30}, false);
    closed->toOpenTriggerList = {next};
    // A short wait, so the full second below would be ample for a timer to open the next handler
    // if one had been started.
    closed->waitTime = 0.1f;
    PlaceCar({0, 0, 0});
    EXPECT_EQ(ErrorsEqualTo("Game Failed :ClosedGate"), 1);
    Seconds(1);
    EXPECT_FALSE(next->isAvailable);
}

TEST_F(TriggerHandlerTest, AnOpenEnterHandlerAppliesItsListsAfterTheWaitAndClosesBehindTheCar) {
    auto* open = Handler<TriggerEnterHandler>("Gate", {0, 0, 0}, true);
    auto* next = Handler<TriggerEnterHandler>("Next", {0, 0, 30}, false);
    auto* previous = Handler<TriggerEnterHandler>("Previous", {0, 0, 60}, true);
    open->toOpenTriggerList = {next};
    open->toCloseTriggerList = {previous};
    // The checks at 0.4 and 0.6 seconds bracket this wait with a margin of 0.1 on each side.
    open->waitTime = 0.5f;
    PlaceCar({0, 0, 0});
    EXPECT_TRUE(logLines.Errors().empty());
    Seconds(0.4);
    EXPECT_FALSE(next->isAvailable);
    Seconds(0.2);
    EXPECT_TRUE(next->isAvailable);
    EXPECT_FALSE(previous->isAvailable);
    // The handler is on neither of its own lists, so it stays open while the car is inside;
    // leaving is what closes it.
    EXPECT_TRUE(open->isAvailable);
    ParkCarAway();
    EXPECT_FALSE(open->isAvailable) << "closed behind the car";
}

TEST_F(TriggerHandlerTest, AnEnterHandlerJudgesItsConditionsOnTheEnteringCar) {
    // The handler is open, so the failure below can only come from its speed condition: 35 is
    // above the limit of 30.
    auto* h = Handler<TriggerEnterHandler>("SlowZone", {0, 0, 0}, true);
    h->conditionList = {engine::AssetRef<TriggerConditions>(
        Make<SpeedCheckFastCondition>([](auto& c) { c.requiredSpeed = 30; }))};
    SetSpeed(35);
    PlaceCar({0, 0, 0});
    EXPECT_EQ(ErrorsEqualTo("Game Failed :SlowZone"), 1);
}

TEST_F(TriggerHandlerTest, AStateHandlerOpensAndClosesBeforeJudgingItself) {
    // The two rows differ only in whether the closed handler is on its own open list. The row's
    // text also names the object, and so appears in the expected error.
    struct Case {
        const char* what;
        bool listsItselfToOpen;
        bool gameOver;
    };
    const std::vector<Case> cases = {{"lists itself: passable", true, false},
                                     {"closed: game over", false, true}};
    float z = 0;
    for (const Case& c : cases) {
        auto* h = Handler<TriggerEnterStateHandler>(c.what, {0, 0, z}, false);
        // Placed 50 units to the side, away from the car's path, so its closing comes from the
        // list and not from a visit.
        auto* other = Handler<TriggerEnterStateHandler>(std::string(c.what) + " other", {50, 0, z}, true);
        // Opening runs before the handler judges itself, so a closed handler that lists itself
        // lets the car pass. Judging first would end the game in both rows.
        if (c.listsItselfToOpen) h->toOpenTriggerList = {h};
        h->toCloseTriggerList = {other};
        PlaceCar({0, 0, z});
        EXPECT_EQ(ErrorsEqualTo(std::string("game over in: ") + c.what), c.gameOver ? 1 : 0) << c.what;
        EXPECT_FALSE(other->isAvailable) << c.what;
        ParkCarAway();
        // In the first row the handler had just opened itself, so being closed here proves that
        // the exit closed it.
        EXPECT_FALSE(h->isAvailable) << c.what << ": closed on leaving";
        // The next row's zones sit 30 units further on, clear of the handlers left behind by this
        // one.
        z += 30;
    }
}

TEST_F(TriggerHandlerTest, AClosedStayStateHandlerEndsTheGameEveryStepInside) {
    auto* h = Handler<TriggerStayStateHandler>("Lane", {0, 0, 0}, true);
    auto* closer = Handler<TriggerStayStateHandler>("Closer", {0, 0, 30}, true);
    // The lane is closed by driving through the second zone, which checks the link between
    // handlers as well as the closed state.
    closer->toCloseTriggerList = {h};
    PlaceCar({0, 0, 0});
    Frames(6);
    EXPECT_EQ(ErrorsEqualTo("Game Over: Lane"), 0);
    PlaceCar({0, 0, 30});
    EXPECT_FALSE(h->isAvailable);
    PlaceCar({0, 0, 0});
    Frames(6);
    // A lower bound, because PlaceCar may itself run steps inside the lane before the six frames
    // counted here.
    EXPECT_GE(ErrorsEqualTo("Game Over: Lane"), 5);
}

TEST_F(TriggerHandlerTest, TheTelemetryIsTakenFromTheCollidersOwnObjectOnly) {
    // A collider on a child object, the telemetry on the root: the handler takes no car.
    auto* h = Handler<TriggerStayHandler>("Zone", {0, 0, 0}, true);
    h->conditionList = {engine::AssetRef<TriggerConditions>(Make<BrakeCheckCondition>())};
    engine::GameObject* bumper = world.CreateObject("Bumper");
    bumper->SetTag("Player");
    // Passing false keeps the local pose, so the bumper sits relative to the car and moves with
    // it.
    bumper->transform().SetParent(&car->transform(), false);
    bumper->AddComponent<engine::BoxCollider>();
    // The root loses the tag, leaving the bumper as the tagged collider. It passes the tag check
    // but has no telemetry of its own, and the handler must not look for it on the parent.
    car->SetTag("Untagged");
    PlaceCar({0, 0, 0});
    Frames(5);
    EXPECT_FALSE(h->playerGameManager);
    EXPECT_EQ(ErrorsEqualTo("Game Over"), 0);
}

TEST(TriggerHandlerContent, HandlersConditionsAndTheManagerAreReadFromContent) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "assets" / "triggers");
    std::ofstream(dir.Path() / "assets/triggers/TooFast.json")
        << R"({"type": "SpeedCheckFastCondition", "requiredSpeed": 45.5})";
    std::ofstream(dir.Path() / "assets/triggers/Reverse.json")
        << R"({"type": "GearCheck", "numberType": 2, "gearIndex": -1, "condition": true})";
    std::ofstream(dir.Path() / "assets/triggers/Third.json")
        << R"({"type": "PathIndexCondition", "myIndexToSatisfy": 3})";
    // The content root is shared by the whole process. Condition references such as
    // "triggers/Third" resolve to assets/triggers/Third.json below it.
    engine::AssetDatabase::SetContentRoot(dir.Path().string());
    engine::World world;
    // References name either a component id, like "b.h", or an object id, like "d", which resolves
    // to the handler on that object. Object "d" also lists itself, so references must be resolved
    // once the handler exists.
    const engine::Json objects = engine::Json::parse(R"([
      {"id": "tm", "name": "Triggers", "components": [{"type": "TriggerManager", "currentIndex": 4}]},
      {"id": "b", "name": "B", "components": [{"type": "TriggerStayStateHandler", "id": "b.h"}]},
      {"id": "c", "name": "C", "components": [{"type": "TriggerStayHandler",
         "conditionList": ["triggers/Third"]}]},
      {"id": "d", "name": "D", "components": [{"type": "TriggerEnterStateHandler", "toOpenTriggerList": ["d"],
         "toCloseTriggerList": ["b.h"]}]},
      {"id": "a", "name": "A", "components": [{"type": "TriggerEnterHandler",
         "conditionList": ["triggers/TooFast", "triggers/Reverse"], "colliderHitTag": ["Player"],
         "isAvailable": true, "toOpenTriggerList": ["b.h"], "toCloseTriggerList": ["d"], "waitTime": 1.5}]}])");
    engine::LoadContext ctx("test.json");
    const bool built = engine::Content::BuildObjects(objects, world, world.activeScene(), ctx);
    // Restored before the assertion, which would leave the test on failure and let later tests
    // load from the temporary directory.
    engine::AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR);
    ASSERT_TRUE(built) << (ctx.errors().empty() ? "" : ctx.errors().front());
    auto* a = world.Find("A")->GetComponent<TriggerEnterHandler>();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->conditionList.size(), 2u);
    // The cast checks that the "type" entry in the asset file chose the concrete class, not just
    // that something was loaded.
    auto* fast = dynamic_cast<SpeedCheckFastCondition*>(a->conditionList[0].Get());
    ASSERT_NE(fast, nullptr);
    EXPECT_FLOAT_EQ(fast->requiredSpeed, 45.5f);
    auto* reverse = dynamic_cast<GearCheck*>(a->conditionList[1].Get());
    ASSERT_NE(reverse, nullptr);
    // The number 2 in the file maps to EqualsTo, so changing the order of the enumeration would
    // change the meaning of authored content.
    EXPECT_EQ(reverse->numberType, ENumberType::EqualsTo);
    EXPECT_EQ(reverse->gearIndex, -1);
    EXPECT_TRUE(reverse->condition);
    EXPECT_EQ(a->colliderHitTag, std::vector<std::string>{"Player"});
    EXPECT_TRUE(a->isAvailable);
    EXPECT_FLOAT_EQ(a->waitTime, 1.5f);
    // Looking up the base type finds the stay state handler on B, so an enter handler can open a
    // handler of a different kind.
    EXPECT_EQ(a->toOpenTriggerList[0].Get(), world.Find("B")->GetComponent<TriggerHandler>());
    auto* d = world.Find("D")->GetComponent<TriggerEnterStateHandler>();
    EXPECT_EQ(a->toCloseTriggerList[0].Get(), d);
    EXPECT_EQ(d->toOpenTriggerList[0].Get(), d);
    auto* c = world.Find("C")->GetComponent<TriggerStayHandler>();
    EXPECT_EQ(dynamic_cast<PathIndexCondition*>(c->conditionList[0].Get())->myIndexToSatisfy, 3);
    ASSERT_NE(TriggerManager::Instance(), nullptr);
    EXPECT_EQ(TriggerManager::Instance()->currentIndex, 4);
}

}  // namespace
